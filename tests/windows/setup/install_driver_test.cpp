// The install driver's reporting: message boxes in the wizard, log entries when silent.
#include "setup/install_driver.h"

#include <direct.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/prefix_files.h"
#include "tests/windows/registration/scratch_registry.h"
#include "tests/windows/registration/tested_release.h"
#include "tests/windows/setup/message_box_watcher.h"

namespace {
const char* kCaption = "Fotoquill 32-bit Installation";

InstallOptions Options(const char* folder, int silent) {
    InstallOptions options = {};
    std::strcpy(options.targetFolder, folder);
    options.silent = silent;
    return options;
}

TEST(InstallDriverReporting, MessageBoxesNameNoFolder) {
    struct Case {
        const char* folder;
        InstallOutcome outcome;
        const char* textStart;
    } cases[] = {
        {"", InstallOutcome::InvalidTargetFolder, "Ung\xFCltiges Zielverzeichnis!"},
        {"    ", InstallOutcome::FolderNotCreated, "Kann Zielverzeichnis nicht erstellen!"},
        {"Q:\\Fotoquill", InstallOutcome::FolderNotCreated, "Kann Zielverzeichnis nicht erstellen!"},
    };
    for (const Case& c : cases) {
        MessageBoxWatcher watcher(IDOK);
        EXPECT_EQ(RunInstallWithOutcome(Options(c.folder, 0)), c.outcome) << '[' << c.folder << ']';
        ASSERT_TRUE(watcher.Finish()) << "no message box for [" << c.folder << ']';
        EXPECT_EQ(watcher.caption(), kCaption);
        EXPECT_EQ(watcher.text().rfind(c.textStart, 0), 0u) << watcher.text();
        EXPECT_EQ(watcher.text().find("Q:"), std::string::npos);
    }
}

TEST(InstallDriverReporting, BlankFolderWhenSilentIsLoggedAsNotCreatable) {
    CreateDirectoryA("C:\\driver", nullptr);
    _chdir("C:\\driver");
    DeleteFileA("Fotoquill_Install.log");
    EXPECT_EQ(RunInstall(Options("   ", 1)), 0);
    std::string log = ReadWholeFile("C:\\driver\\Fotoquill_Install.log");
    EXPECT_NE(log.find("h\xE4ndisch zu erstellen.: \r\n"), std::string::npos) << log;
}

// What a No to the question leaves for the ticked JPEG row: from Vista on every
// class with its command and no extension taken over; on XP and older no class of
// the per-type pass at all.
void ExpectDeclinedAssociations() {
    const std::string classes = "SOFTWARE\\Classes\\";
    const std::string release = TestedRelease();
    bool xpOrOlder = release == "winxp" || release == "win2003" || release == "win2k" ||
                     release == "nt40" || release == "win98";
    for (const char* suffix : {"jpg", "avi"}) {  // ticked and not ticked
        std::string command = classes + "Fotoquill." + suffix + "\\shell\\open\\command";
        if (xpOrOlder) {
            EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, classes + "Fotoquill." + suffix)) << suffix;
        } else {
            EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, command),
                      "\"C:\\driver\\Fotoquill\\fqshow32.exe\" \"%1\"")
                << suffix;
        }
    }
    const std::string fileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
    for (const char* extension : {".jpg", ".jpeg", ".jpe"}) {
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, classes + extension)) << extension;
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, fileExts + extension)) << extension;
    }
}

TEST(InstallDriverQuestion, AskedOnlyInTheWizardAndANoStillInstalls) {
    ScratchRegistry registry;
    InstallOptions options = Options("C:\\driver\\Fotoquill", 0);
    options.anyAssociation = 1;
    options.associations[26] = 1;
    MessageBoxWatcher watcher(IDNO);
    EXPECT_EQ(RunInstall(options), 1);
    ASSERT_TRUE(watcher.Finish());
    EXPECT_EQ(watcher.caption(), kCaption);
    EXPECT_EQ(watcher.text().rfind("Sie m\xF6" "chten die aktuellen Verkn\xFCpfungen \xE4ndern", 0), 0u) << watcher.text();
    ExpectDeclinedAssociations();

    options.silent = 1;
    MessageBoxWatcher silentWatcher(IDYES);
    EXPECT_EQ(RunInstall(options), 1);
    EXPECT_FALSE(silentWatcher.Finish());
}
}  // namespace
