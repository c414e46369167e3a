// A real shell client after an unattended install: the shell opens a picture with
// the installed viewer, and Wine's uninstaller lists the entry.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
const std::string kInstallFolder = "C:\\Programme\\Fotoquill";

std::string Release() {
    const char* release = std::getenv("FQ_WINVER");
    return release != nullptr ? release : "";
}

// The XP scheme points extensions machine-wide only on request, and Wine's shell reads
// only the machine-wide classes.
std::string AssociationOptions() {
    return Release() == "winxp" ? "/assoc=1 /assocallusers" : "/assoc=1";
}

void Install(const std::string& options) {
    std::string work = FreshFolder("registration_work");
    ProcessResult result = RunSetup("/silent " + options, work);
    ASSERT_TRUE(result.started);
    ASSERT_EQ(result.exitCode, 0u);
}

HWND WaitForViewer(unsigned long timeoutMs) {
    for (unsigned long waited = 0; waited < timeoutMs; waited += 100) {
        if (HWND window = FindWindowA("Fotoquill", nullptr)) return window;
        Sleep(100);
    }
    return nullptr;
}

std::string WindowTitle(HWND window) {
    char title[512] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

TEST(ShellClient, OpensAPictureWithTheInstalledViewer) {
    ASSERT_NO_FATAL_FAILURE(Install(AssociationOptions() + " /folder=" + kInstallFolder));
    std::string pictures = FreshFolder("Bilder vom See");
    std::string picture = pictures + "\\Urlaub am See.jpg";
    ASSERT_TRUE(WriteWholeFile(picture, "not really a picture"));

    SHELLEXECUTEINFOA execute = {};
    execute.cbSize = sizeof execute;
    execute.lpVerb = "open";
    execute.lpFile = picture.c_str();
    execute.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExA(&execute)) << GetLastError();
    HWND viewer = WaitForViewer(20000);
    ASSERT_NE(viewer, nullptr) << "no viewer window";
    EXPECT_EQ(WindowTitle(viewer), "Fotoquill - " + picture);
    EXPECT_EQ(ProgramOf(viewer), kInstallFolder + "\\fqshow32.exe");
    CloseWindowAndItsProcess(viewer);
}

// The next unattended install finds this one through the registered open command.
TEST(ShellClient, NextInstallFindsTheRegisteredFolder) {
    ASSERT_NO_FATAL_FAILURE(Install("/folder=C:\\Anderswo\\FQ"));
    ASSERT_NO_FATAL_FAILURE(Install(""));
    EXPECT_TRUE(FileExists("C:\\Anderswo\\FQ\\fqshow32.exe"));
    char programFiles[MAX_PATH] = {};
    GetEnvironmentVariableA("ProgramFiles", programFiles, MAX_PATH);
    EXPECT_FALSE(FolderExists(std::string(programFiles) + "\\Fotoquill"));
}

std::string UninstallerList() {
    std::string listFile = FreshFolder("uninstaller_list") + "\\list.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE output = CreateFileA(listFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, 0, nullptr);
    if (output == INVALID_HANDLE_VALUE) return "<no list file>";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    char commandLine[] = "uninstaller.exe --list";
    BOOL started = CreateProcessA(nullptr, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    CloseHandle(output);
    if (!started) return "<uninstaller not started>";
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ReadWholeFile(listFile);
}

TEST(ShellClient, UninstallerListsTheEntry) {
    ASSERT_NO_FATAL_FAILURE(Install("/folder=" + kInstallFolder));
    std::string list = UninstallerList();
    EXPECT_NE(list.find("Fotoquill|||Fotoquill (remove only)"), std::string::npos) << list;
}
}  // namespace
