#include "tests/e2e/administrators/admin_test.h"

#include <windows.h>

#include <algorithm>

#include "tests/robot/setup_process.h"
#include "tests/support/prefix_files.h"

namespace {
std::string TemporaryFolder() {
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temp, temp);
    return length > 0 && length < sizeof temp ? std::string(temp) : std::string("C:\\");
}
}  // namespace

std::string FreshWorkFolder(const std::string& name) {
    std::string folder = TemporaryFolder() + name;
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::vector<std::string> TemporaryFolderNames() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((TemporaryFolder() + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

BoxRun RunThroughMessageBox(const std::string& program, const std::string& arguments,
                            const std::string& workDir) {
    BoxRun run;
    SetupProcess process;
    if (!process.Start(program, arguments, workDir)) return run;
    run.box = WaitForMessageBox(process.id(), 20000);
    run.otherWindow = FindPropertySheet(process.id()) != nullptr;
    if (run.box.window != nullptr) AnswerMessageBox(run.box.window, IDOK);
    if (!process.WaitForExit(30000)) return run;
    DWORD code = 99;
    GetExitCodeProcess(process.handle(), &code);
    run.exitCode = code;
    return run;
}
