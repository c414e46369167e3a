#include "tests/robot/setup_process.h"

#include <vector>

SetupProcess::~SetupProcess() {
    Terminate();
    if (m_info.hThread != nullptr) CloseHandle(m_info.hThread);
    if (m_info.hProcess != nullptr) CloseHandle(m_info.hProcess);
}

bool SetupProcess::Start(const std::string& program, const std::string& arguments,
                         const std::string& workDir) {
    if (m_info.hProcess != nullptr) return false;
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &startup, &m_info)) {
        m_info = {};
        return false;
    }
    return true;
}

bool SetupProcess::Running() const {
    return m_info.hProcess != nullptr && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

bool SetupProcess::WaitForExit(unsigned long timeoutMs) const {
    return m_info.hProcess == nullptr ||
           WaitForSingleObject(m_info.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

void SetupProcess::Terminate() {
    if (!Running()) return;
    TerminateProcess(m_info.hProcess, 99);
    WaitForSingleObject(m_info.hProcess, 5000);
}
