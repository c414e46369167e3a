#include "tests/e2e/interruptions/earlier_installation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// The viewer switched to English, a smaller skin and a section of the user's own.
const char* const kUserSettings =
    "[Language]\r\nDLL=ENGLISH.DLL\r\nLang=English\r\n"
    "[Toolbar]\r\nSkin=Tavrin_16.png\r\nSize=16\r\n"
    "[Zuletzt]\r\nOrdner=C:\\Bilder\\Urlaub 2026\r\nDiashow=5\r\n";
}  // namespace

const std::vector<std::string>& ReferencePayload() {
    static const std::vector<std::string> bytes = [] {
        std::string work = FreshFolder("reference");
        std::string folder = work + "\\Fotoquill\\";
        std::vector<std::string> files;
        if (RunSetup("/silent /folder=" + folder, work).exitCode != 0) return files;
        for (const std::string& path : PayloadRelativePaths()) files.push_back(ReadWholeFile(folder + path));
        return files;
    }();
    return bytes;
}

std::vector<std::string> DamagedPayloadFiles(const std::string& folder) {
    std::vector<std::string> damaged;
    const std::vector<std::string>& reference = ReferencePayload();
    std::vector<std::string> paths = PayloadRelativePaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i >= reference.size() || !FileExists(folder + paths[i]) || ReadWholeFile(folder + paths[i]) != reference[i]) {
            damaged.push_back(paths[i]);
        }
    }
    return damaged;
}

EarlierInstallation PrepareEarlierInstallation(const std::string& name, const std::string& extraArguments) {
    EarlierInstallation earlier;
    earlier.work = FreshFolder(name);
    earlier.folder = earlier.work + "\\Fotoquill\\";
    earlier.arguments = "/silent /folder=" + earlier.folder + extraArguments;
    EXPECT_EQ(RunSetup(earlier.arguments, earlier.work).exitCode, 0u);
    EXPECT_TRUE(DamagedPayloadFiles(earlier.folder).empty());
    // Every file named fqshow32.ini that the install wrote holds settings.
    std::string separate = earlier.work + "\\Einstellungen\\fqshow32.ini";
    earlier.settingsFiles.push_back(earlier.folder + "fqshow32.ini");
    if (FileExists(separate)) earlier.settingsFiles.push_back(separate);
    // The user's own settings live in the file the viewer reads: the last one.
    for (std::size_t i = 0; i < earlier.settingsFiles.size(); ++i) {
        bool userFile = i + 1 == earlier.settingsFiles.size();
        std::string bytes = ReadWholeFile(earlier.settingsFiles[i]);
        if (userFile) bytes = kUserSettings;
        EXPECT_TRUE(WriteWholeFile(earlier.settingsFiles[i], bytes));
        earlier.settingsBefore.push_back(bytes);
    }
    EXPECT_EQ(RunSetup(earlier.arguments, earlier.work).exitCode, 0u);
    for (const std::string& file : earlier.settingsFiles) earlier.settingsAfter.push_back(ReadWholeFile(file));
    // The complete install keeps the user's skin, size and section, and writes its language.
    const std::string& user = earlier.settingsFiles.back();
    EXPECT_EQ(ReadIniValue(user, "Toolbar", "Skin"), "Tavrin_16.png");
    EXPECT_EQ(ReadIniValue(user, "Toolbar", "Size"), "16");
    EXPECT_EQ(ReadIniValue(user, "Zuletzt", "Ordner"), "C:\\Bilder\\Urlaub 2026");
    EXPECT_EQ(ReadIniValue(user, "Language", "Lang"), "Deutsch");
    RestoreUserState(earlier);
    return earlier;
}

void RestoreUserState(const EarlierInstallation& earlier) {
    for (std::size_t i = 0; i < earlier.settingsFiles.size(); ++i) {
        WriteWholeFile(earlier.settingsFiles[i], earlier.settingsBefore[i]);
    }
    DeleteFileA((earlier.work + "\\Fotoquill_Install.log").c_str());
}

std::vector<std::string> TornSettingsFiles(const EarlierInstallation& earlier) {
    std::vector<std::string> torn;
    for (std::size_t i = 0; i < earlier.settingsFiles.size(); ++i) {
        std::string bytes = ReadWholeFile(earlier.settingsFiles[i]);
        if (bytes != earlier.settingsBefore[i] && bytes != earlier.settingsAfter[i]) {
            torn.push_back(earlier.settingsFiles[i] + " (" + std::to_string(bytes.size()) + " bytes)");
        }
    }
    return torn;
}

StartedSetup::StartedSetup(const std::string& arguments, const std::string& workDir) {
    std::string program = SetupPath();
    std::string commandLine = "\"" + program + "\" " + arguments;
    std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(program.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(),
                       &startup, &process)) {
        CloseHandle(process.hThread);
        m_process = process.hProcess;
    }
}

StartedSetup::~StartedSetup() {
    if (m_process == nullptr) return;
    Wait();
    CloseHandle(m_process);
}

bool StartedSetup::Running() const {
    return m_process != nullptr && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

void StartedSetup::Kill() {
    if (m_process == nullptr) return;
    TerminateProcess(m_process, 99);
    WaitForSingleObject(m_process, 10000);
}

unsigned long StartedSetup::Wait() {
    if (m_process == nullptr) return 99;
    if (WaitForSingleObject(m_process, 120000) != WAIT_OBJECT_0) Kill();
    DWORD code = 99;
    GetExitCodeProcess(m_process, &code);
    return code;
}

double NowMicroseconds() {
    static const double ticksPerMicrosecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1e6;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMicrosecond;
}

void SpinUntil(double microseconds) {
    while (NowMicroseconds() < microseconds) {
    }
}
