// Command lines, registry values and settings folders as deployment tools and
// earlier installations may hand them over.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
const char* kOpenCommandKey = "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command";

TEST(HostileCommandLine, LongLinesRepeatedOptionsAndUnbalancedQuotes) {
    struct Case {
        std::string arguments;
        unsigned long exitCode;
        std::string installedIn;  // "" when nothing may be installed
    } cases[] = {
        // Options behind the first 519 characters are ignored, however long the line.
        {"/silent /folder=C:\\e2e\\lang\\A /desktop=1 " + std::string(600, 'x') + " /folder=C:\\e2e\\lang\\B", 0,
         "C:\\e2e\\lang\\A\\"},
        {"/silent /folder=C:\\e2e\\lang\\C /group=0 " + std::string(30000, 'y'), 0, "C:\\e2e\\lang\\C\\"},
        // A value of 300 characters is cut to 252 and then too long for the payload.
        {"/silent /folder=C:\\e2e\\lang\\" + std::string(300, 'v'), 2, ""},
        {"/silent /folder=C:\\e2e\\doppelt\\1 /folder=C:\\e2e\\doppelt\\2 /silent", 0, "C:\\e2e\\doppelt\\1\\"},
        {"/silent /folder=\"C:\\e2e\\offen\\Fotoquill /desktop=1", 0, "C:\\e2e\\offen\\Fotoquill\\"},
        {"/silent /folder=C:\\e2e\\zu\\Fotoquill\" /desktop=\"1", 0, "C:\\e2e\\zu\\Fotoquill\\"},
        {"/silent /folder=\"\"\" /desktop=1", 2, ""},
    };
    for (const Case& c : cases) {
        std::string work = FreshFolder("hostile");
        ProcessResult run = RunSetup(c.arguments, work);
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.substr(0, 80);
        if (!c.installedIn.empty()) {
            EXPECT_TRUE(MissingPayloadFiles(c.installedIn).empty()) << c.installedIn;
        }
    }
    EXPECT_FALSE(FolderExists("C:\\e2e\\lang\\" + std::string(252 - 12, 'v')));
    EXPECT_FALSE(FolderExists("C:\\e2e\\lang\\B"));
    EXPECT_FALSE(FolderExists("C:\\e2e\\doppelt\\2"));
}

TEST(HostileCommandLine, Windows1252LettersInTheFolder) {
    std::string work = FreshFolder("umlaute");
    std::string folder = "C:\\e2e\\umlaute\\B\xFC" "cher \xE4\xF6\xFC\xDF\\Fotoquill\\";
    ProcessResult run = RunSetup("/silent \"/folder=" + folder + "\"", work);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles(folder).empty());
    EXPECT_EQ(ReadIniValue(folder + "fqshow32.ini", "Language", "Lang"), "Deutsch");
}

TEST(HostileRegistry, EarlierInstallationValuesThatAreOverlongOfTheWrongTypeOrUnquoted) {
    struct Case {
        DWORD type;
        std::string data;
        std::string installedIn;
    } cases[] = {
        {REG_SZ, "\"C:\\" + std::string(400, 'o') + "\\fqshow32.exe\" \"%1\"", "C:\\Program Files\\Fotoquill\\"},
        {REG_DWORD, std::string("\x78\x56\x34\x12", 4), "C:\\Program Files\\Fotoquill\\"},
        {REG_BINARY, std::string("\"C:\\e2e\\bin\\fqshow32.exe\""), "C:\\e2e\\bin\\"},
        {REG_SZ, "C:\\e2e\\ohne Anf\xFChrung\\fqshow32.exe %1", "C:\\e2e\\ohne Anf\xFChrung\\"},
    };
    for (const Case& c : cases) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, kOpenCommandKey, &key), ERROR_SUCCESS);
        RegSetValueExA(key, nullptr, 0, c.type, reinterpret_cast<const BYTE*>(c.data.data()),
                       static_cast<DWORD>(c.data.size() + (c.type == REG_SZ ? 1 : 0)));
        RegCloseKey(key);
        std::string work = FreshFolder("registry");
        RemoveTree(c.installedIn.substr(0, c.installedIn.size() - 1));
        EXPECT_EQ(RunSetup("/silent", work).exitCode, 0u) << c.installedIn;
        EXPECT_TRUE(MissingPayloadFiles(c.installedIn).empty()) << c.installedIn;
    }
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill");
}

TEST(HostileSettingsFolder, UnusableExpansionsKeepTheSettingsInTheProgramFolder) {
    SetEnvironmentVariableA("FQ_LONG", (std::string("C:\\") + std::string(300, 'l')).c_str());
    SetEnvironmentVariableA("FQ_SHORT", "C:\\e2e\\inikurz");
    struct Case {
        std::string option;
        std::string settingsIn;  // folder of the settings file in effect
    } cases[] = {
        {"/ini=%", ""},
        {"/ini=%%", ""},
        {"/ini=%FQ_UNDEFINED%", ""},
        {"/ini=%FQ_LONG%\\Fotoquill", ""},
        // Not absolute: an undefined %APPDATA% on 95/98/Me and NT 4 leaves "\Fotoquill".
        {"/ini=%FQ_UNDEFINED%\\Fotoquill", ""},
        {"/ini=Einstellungen", ""},
        {"/ini=%FQ_SHORT%\\%FQ_UNDEFINED%Fotoquill", "C:\\e2e\\inikurz\\Fotoquill\\"},
    };
    for (const Case& c : cases) {
        std::string work = FreshFolder("inifolder");
        std::string folder = work + "\\Fotoquill\\";
        EXPECT_EQ(RunSetup("/silent /folder=" + folder + " " + c.option, work).exitCode, 0u) << c.option;
        std::string settings = (c.settingsIn.empty() ? folder : c.settingsIn) + "fqshow32.ini";
        EXPECT_EQ(ReadIniValue(settings, "Language", "Lang"), "Deutsch") << c.option;
        std::string pointer = ReadIniValue(folder + "fqshow32.ini", "Others", "INI_Folder");
        EXPECT_EQ(pointer.empty(), c.settingsIn.empty()) << c.option << " -> " << pointer;
    }
}
}  // namespace
