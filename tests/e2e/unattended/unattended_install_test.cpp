// Unattended installs that succeed, run as an administrator would run them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// The shell open command of the associated image types. An earlier installation is located through
// this command when no /folder is given.
const char* kOpenCommandKey = "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command";

// Deletes the whole Classes\Fotoquill tree so that no open command points the setup at an earlier
// folder. The registry test calls it afterwards, so later tests in this file do not start from its
// fake installation.
void ForgetEarlierInstallation() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill"); }

// Skin and Size are only required to be present, since their values depend on the display the run
// sees.
void ExpectFirstRunSettings(const std::string& settingsFile) {
    EXPECT_EQ(ReadIniValue(settingsFile, "Language", "DLL"), "DEUTSCH.DLL");
    EXPECT_EQ(ReadIniValue(settingsFile, "Language", "Lang"), "Deutsch");
    EXPECT_NE(ReadIniValue(settingsFile, "Toolbar", "Skin"), "");
    EXPECT_NE(ReadIniValue(settingsFile, "Toolbar", "Size"), "");
}

TEST(UnattendedInstall, DefaultsGoBelowProgramFilesAndLeaveNoLog) {
    ForgetEarlierInstallation();
    std::string work = FreshFolder("defaults");
    std::string folder = "C:\\Program Files\\Fotoquill\\";
    // Clears a folder left by an earlier run, so the payload check proves that this install wrote
    // the files.
    RemoveTree("C:\\Program Files\\Fotoquill");

    ProcessResult run = RunSetup("/silent", work);
    // Checked first because an exit code from a process that never started would mean nothing.
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles(folder).empty());
    ExpectFirstRunSettings(folder + "fqshow32.ini");
    // An empty INI_Folder means the settings stay in the program folder.
    EXPECT_EQ(ReadIniValue(folder + "fqshow32.ini", "Others", "INI_Folder"), "");
    // A successful install writes no log at all.
    EXPECT_FALSE(FileExists(work + "\\Fotoquill_Install.log"));
}

TEST(UnattendedInstall, QuotedFolderWithSpacesFollowedByMoreOptions) {
    std::string work = FreshFolder("quoted");
    std::string folder = "C:\\e2e\\quoted\\Foto quill\\neu";
    // The quotes keep the space in the value, and the options after the closing quote must still
    // be read.
    ProcessResult run = RunSetup("/silent /folder=\"" + folder + "\" /desktop=0 /group=0", work);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles(folder + "\\").empty());
    ExpectFirstRunSettings(folder + "\\fqshow32.ini");
}

TEST(UnattendedInstall, SettingsFolderInApplicationData) {
    std::string work = FreshFolder("appdata");
    std::string folder = "C:\\e2e\\appdata\\Fotoquill\\";
    char appData[MAX_PATH] = "";
    // A return of 0 means APPDATA is not set, and then the expected settings path could not be
    // built.
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", appData, sizeof appData), 0u);
    std::string settingsFolder = std::string(appData) + "\\Fotoquill";
    RemoveTree(settingsFolder);

    // The option is passed with %APPDATA% unexpanded. The setup expands it to write the settings
    // but stores the text as given.
    ProcessResult run = RunSetup("/silent /folder=" + folder + " /ini=%APPDATA%\\Fotoquill", work);
    EXPECT_EQ(run.exitCode, 0u);
    // The program folder's settings file only points to the other folder, unexpanded.
    std::string pointer = ReadWholeFile(folder + "fqshow32.ini");
    EXPECT_EQ(ReadIniValue(folder + "fqshow32.ini", "Others", "INI_Folder"), "%APPDATA%\\Fotoquill");
    // The program folder's file carries only the pointer, without the Language and Toolbar
    // sections.
    EXPECT_EQ(pointer.find("Language"), std::string::npos) << pointer;
    EXPECT_EQ(pointer.find("Toolbar"), std::string::npos) << pointer;
    ExpectFirstRunSettings(settingsFolder + "\\fqshow32.ini");
}

TEST(UnattendedInstall, UndefinedVariableKeepsTheSettingsInTheProgramFolder) {
    std::string work = FreshFolder("undefined");
    std::string folder = "C:\\e2e\\undefined\\Fotoquill\\";
    // When the variable cannot be expanded, the setup ignores the option, leaves INI_Folder empty
    // and writes a full settings file into the program folder.
    ProcessResult run = RunSetup("/silent /folder=" + folder + " /ini=%FQ_NOT_DEFINED%", work);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(ReadIniValue(folder + "fqshow32.ini", "Others", "INI_Folder"), "");
    ExpectFirstRunSettings(folder + "fqshow32.ini");
}

TEST(UnattendedInstall, EarlierInstallationFoundThroughTheRegistry) {
    std::string work = FreshFolder("earlier");
    std::string earlier = "C:\\e2e\\earlier\\Alte Version\\";
    // Quoted program path followed by "%1", the form from which the setup reads the earlier
    // folder.
    std::string command = "\"" + earlier + "fqshow32.exe\" \"%1\"";
    ASSERT_EQ(RegSetValueA(HKEY_LOCAL_MACHINE, kOpenCommandKey, REG_SZ, command.c_str(), 0), ERROR_SUCCESS);

    ProcessResult run = RunSetup("/silent", work);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles(earlier).empty());
    // Removes the fake entry again, because the folder it names would otherwise be found by later
    // runs.
    ForgetEarlierInstallation();
}

TEST(UnattendedInstall, KeepsAnExistingSkinAndOverwritesTheLanguage) {
    std::string work = FreshFolder("update");
    std::string folder = "C:\\e2e\\update\\Fotoquill\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    // The Eigenes section is foreign to the setup and must survive the rewrite of the settings
    // file.
    ASSERT_TRUE(WriteWholeFile(folder + "fqshow32.ini",
                               "[Language]\r\nDLL=ENGLISH.DLL\r\nLang=English\r\n"
                               "[Toolbar]\r\nSkin=Mein_Skin.png\r\nSize=20\r\n[Eigenes]\r\nA=1\r\n"));
    // A read-only file of the earlier installation is overwritten.
    ASSERT_TRUE(WriteWholeFile(folder + "fq_about.txt", "alt"));
    // Read-only and hidden together test that the setup clears these attributes before overwriting
    // the file.
    SetFileAttributesA((folder + "fq_about.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    ProcessResult run = RunSetup("/silent /folder=" + folder, work);
    EXPECT_EQ(run.exitCode, 0u);
    std::string settings = folder + "fqshow32.ini";
    EXPECT_EQ(ReadIniValue(settings, "Language", "DLL"), "DEUTSCH.DLL");
    EXPECT_EQ(ReadIniValue(settings, "Language", "Lang"), "Deutsch");
    EXPECT_EQ(ReadIniValue(settings, "Toolbar", "Skin"), "Mein_Skin.png");
    EXPECT_EQ(ReadIniValue(settings, "Toolbar", "Size"), "20");
    EXPECT_EQ(ReadIniValue(settings, "Eigenes", "A"), "1");
    EXPECT_NE(ReadWholeFile(folder + "fq_about.txt"), "alt");
    // Afterwards only the archive attribute is left, so both flags that were set have been
    // removed.
    EXPECT_EQ(GetFileAttributesA((folder + "fq_about.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
}
}  // namespace
