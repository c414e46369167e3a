#include "tests/support/setup_runner.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

std::string HostPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

std::string HostPathFromEnvironment(const char* variable, const std::string& relative) {
    const char* folder = std::getenv(variable);
    return HostPath(std::string(folder != nullptr ? folder : "") +
                    (relative.empty() ? "" : "/" + relative));
}

std::string BuildTreePath(const std::string& relative) {
    return HostPathFromEnvironment("FQ_BUILD_DIR", relative);
}

std::string SetupPath() {
    return BuildTreePath("fotoquill_setup.exe");
}

ProcessResult RunProgram(const std::string& program, const std::string& arguments,
                         const std::string& workDir, unsigned long timeoutMs) {
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ProcessResult result;
    if (!CreateProcessA(program.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &startup, &process)) {
        return result;
    }
    result.started = true;
    if (WaitForSingleObject(process.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = code;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

ProcessResult RunSetup(const std::string& arguments, const std::string& workDir) {
    return RunProgram(SetupPath(), arguments, workDir);
}
