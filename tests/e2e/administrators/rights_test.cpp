// Without write access to the machine-wide keys both programs refuse before they
// change anything: the setup with status 6 and one log entry (in the wizard, a
// message), the uninstaller with status 6, its installation left whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/administrators/admin_test.h"
#include "tests/e2e/administrators/key_denial.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
const char* const kSetupRefusal =
    "F\xFCr die Installation von Fotoquill sind Administratorrechte n\xF6tig. Es wurde nichts "
    "installiert.\nBitte starten Sie das Setup als Administrator.";
const char* const kUninstallRefusal =
    "Zum Entfernen von Fotoquill sind Administratorrechte n\xF6tig. Es wurde nichts entfernt.\n"
    "Bitte starten Sie die Deinstallation als Administrator.";

// Proves the denial works, so a passing refusal test is not a run that never tried.
void ExpectDenied(const std::string& path) {
    HKEY key = nullptr;
    LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_SET_VALUE, &key);
    if (result == ERROR_SUCCESS) RegCloseKey(key);
    ASSERT_EQ(result, ERROR_ACCESS_DENIED) << path;
}

std::string UninstallLog() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    return ReadWholeFile(std::string(temp) + "Fotoquill_Uninstall.log");
}

TEST(NoAdminRights, UnattendedSetupWritesNothingLogsOnceAndEnds6) {
    // The class root (file types, the viewer's class) and the parent of the uninstall
    // entry, which the setup would create below it.
    const char* const deniedKeys[] = {
        "SOFTWARE\\Classes",
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    };
    std::string folder = FreshFolder("rights") + "\\Fotoquill";
    for (const char* denied : deniedKeys) {
        SCOPED_TRACE(denied);
        std::string work = FreshWorkFolder("rights_work");
        MachineSnapshot before = TakeSnapshot();
        {
            KeyDenial denial(denied);
            ASSERT_TRUE(denial.applied());
            ASSERT_NO_FATAL_FAILURE(ExpectDenied(denied));
            ProcessResult run =
                RunSetup("/silent \"/folder=" + folder + "\" /desktop=1 /assoc=1", work);
            ASSERT_TRUE(run.started);
            EXPECT_EQ(run.exitCode, 6u);
        }
        EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
        std::string log = ReadLog(work);
        EXPECT_EQ(CountLogEntries(log), 1);
        EXPECT_NE(log.find("Administratorrechte"), std::string::npos) << log;
    }
    // The same command with the rights installs: the refusal came from the denial.
    EXPECT_EQ(RunSetup("/silent \"/folder=" + folder + "\"", "C:\\e2e").exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles(folder + "\\").empty());
}

TEST(NoAdminRights, WizardSaysToStartAsAdministratorAndEnds) {
    std::string work = FreshWorkFolder("rights_wizard");
    MachineSnapshot before = TakeSnapshot();
    KeyDenial denial("SOFTWARE\\Classes");
    ASSERT_TRUE(denial.applied());
    BoxRun run = RunThroughMessageBox(SetupPath(), "", work);
    ASSERT_NE(run.box.window, nullptr) << "no message";
    EXPECT_EQ(run.box.caption, "Fotoquill 32-bit Installation");
    EXPECT_EQ(run.box.text, kSetupRefusal);
    EXPECT_EQ(run.box.buttons, std::vector<int>{IDOK});
    EXPECT_FALSE(run.otherWindow) << "the wizard must not open";
    EXPECT_EQ(run.exitCode, 6u);
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_EQ(ReadLog(work), "");
}

TEST(NoAdminRights, UninstallerRemovesNothingSaysSoAndEnds6) {
    std::string folder = FreshFolder("rights_uninstall") + "\\Fotoquill\\";
    ASSERT_EQ(
        RunSetup("/silent \"/folder=" + folder + "\" /desktop=1 /assoc=1", "C:\\e2e").exitCode, 0u);
    MachineSnapshot installed = TakeSnapshot();
    std::string work = FreshWorkFolder("rights_uninstall_work");
    {
        KeyDenial denial("SOFTWARE\\Classes\\Fotoquill");
        ASSERT_TRUE(denial.applied());
        ASSERT_NO_FATAL_FAILURE(ExpectDenied("SOFTWARE\\Classes\\Fotoquill"));
        std::string logBefore = UninstallLog();
        EXPECT_EQ(RunProgram(folder + "fq_uninstall.exe", "/silent /removesettings", work).exitCode,
                  6u);
        WaitForUninstallers();
        EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});
        std::string logAfter = UninstallLog();
        EXPECT_EQ(CountLogEntries(logAfter), CountLogEntries(logBefore) + 1);
        EXPECT_NE(logAfter.find("Administratorrechte", logBefore.size()), std::string::npos);

        BoxRun run = RunThroughMessageBox(folder + "fq_uninstall.exe", "", work);
        WaitForUninstallers();
        ASSERT_NE(run.box.window, nullptr) << "no message";
        EXPECT_EQ(run.box.caption, "Fotoquill deinstallieren");
        EXPECT_EQ(run.box.text, kUninstallRefusal);
        EXPECT_EQ(run.exitCode, 6u);
        EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});
    }
    // With the rights back the untouched installation goes as a whole.
    EXPECT_EQ(RunProgram(folder + "fq_uninstall.exe", "/silent", work).exitCode, 0u);
    WaitForUninstallers();
    EXPECT_FALSE(FileExists(folder + "fqshow32.exe"));
}
}  // namespace
