#include "registration/app_registration.h"

#include <gtest/gtest.h>

#include <string>

#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "tests/windows/registration/scratch_registry.h"
#include "tests/windows/registration/shell_notices.h"
#include "tests/windows/registration/tested_release.h"

namespace {
const std::string kFolder = "C:\\Programme\\Fotoquill\\";
const std::string kViewer = kFolder + "fqshow32.exe";
const std::string kOpen = "\"" + kViewer + "\" \"%1\"";
const std::string kClasses = "SOFTWARE\\Classes\\";
const std::string kFileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
const std::string kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Fotoquill";
const std::string kVerb = "Browse with &Fotoquill";
const char* kNoOpenWithClasses[] = {
    "SOFTWARE\\Classes\\AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg",
    "SOFTWARE\\Classes\\AppXk0g4vb8gvt7b93tg50ybcy892pge6jmt",
    "SOFTWARE\\Classes\\AppX43hnxtbyyps62jhe9sqpdzxn1790zetc",
    "SOFTWARE\\Classes\\AppX9rkaq77s0jzh1tyccadx9ghba15r6t3h",
    "SOFTWARE\\Classes\\AppX6eg8h5sxqq90pv53845wmnbewywdqq5h",
};

enum class Rows { None, Images, All };

struct Choices {
    int confirmed = 1;
    Rows rows = Rows::None;
    int thumbnails = 0;
    int forAllUsers = 0;
    std::string folder = "C:\\Programme\\Fotoquill";
};

// A registry like a fresh Windows of the release under test: the
// registered-applications list exists, and the viewer class carries an old icon.
class RunRegistrationTest : public testing::Test {
  protected:
    void SetUp() override {
        HKEY key;
        RegCreateKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\RegisteredApplications", &key);
        RegCloseKey(key);
        SetText(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill\\DefaultIcon", nullptr, "old.ico,0");
    }

    int Run(const Choices& c) {
        EXPECT_TRUE(m_notices.Watching()) << "the notice watcher needs a display";
        int associations[kFileTypeCount] = {};
        int rows = c.rows == Rows::All      ? kFileTypeCount
                   : c.rows == Rows::Images ? kImageRowCount
                                            : 0;
        for (int i = 0; i < rows; ++i) associations[i] = 1;
        return RunRegistration(c.confirmed, rows > 0 ? 1 : 0, c.folder.c_str(), 0, 0, c.thumbnails,
                               0, associations, c.forAllUsers);
    }

    // Entries written on every release, whatever was ticked.
    static void ExpectApplicationEntries() {
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill"), "Fotoquill");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill\\shell\\open\\command"),
                  kOpen);
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill\\DefaultIcon"));
        EXPECT_EQ(TextValue(HKEY_CLASSES_ROOT, "Applications\\fqshow32.exe\\shell\\open\\command"),
                  kOpen);
        EXPECT_EQ(TextValue(HKEY_CLASSES_ROOT, "Applications\\fqshow32.exe", "FriendlyAppName"),
                  "Fotoquill 32-bit");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall), "");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "DisplayName"),
                  "Fotoquill (remove only)");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "UninstallString"),
                  "\"" + kFolder + "fq_uninstall.exe\"");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "Publisher"), "Tobar Velinek");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "InstallLocation"), kFolder);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "DisplayVersion"), "4.42");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "DisplayIcon"), kViewer + ",0");
        EXPECT_EQ(DwordValue(HKEY_LOCAL_MACHINE, kUninstall, "VersionMajor"), 4);
        EXPECT_EQ(DwordValue(HKEY_LOCAL_MACHINE, kUninstall, "VersionMinor"), 42);
        EXPECT_EQ(DwordValue(HKEY_LOCAL_MACHINE, kUninstall, "EstimatedSize"), 3072);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kUninstall, "QuietUninstallString"),
                  "\"" + kFolder + "fq_uninstall.exe\" /silent");
        EXPECT_EQ(DwordValue(HKEY_LOCAL_MACHINE, kUninstall, "NoModify"), 1);
        EXPECT_EQ(DwordValue(HKEY_LOCAL_MACHINE, kUninstall, "NoRepair"), 1);
        EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kUninstall), 13);
    }

    static bool HasVerbs() {
        return KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Directory\\shell\\" + kVerb) ||
               KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Drive\\shell\\" + kVerb);
    }
    static int NoOpenWithValues() {
        int found = 0;
        for (const char* path : kNoOpenWithClasses) {
            if (TextValue(HKEY_CURRENT_USER, path, "NoOpenWith") == "") ++found;
        }
        return found;
    }
    static int ExtensionKeys() {
        int found = 0;
        for (const char* extension : {".jpg", ".jpeg", ".jpe", ".avi", ".wav", ".ani"}) {
            if (KeyExists(HKEY_LOCAL_MACHINE, kClasses + extension)) ++found;
            if (KeyExists(HKEY_CURRENT_USER, kFileExts + extension)) ++found;
        }
        return found;
    }

    // The association-change event: 1 when sent, 0 when not.
    void ExpectNotices(int expected) { EXPECT_EQ(m_notices.AssociationChanges(), expected); }

    ScratchRegistry m_registry;
    ShellNotices m_notices;
};

// Windows XP and Server 2003: per-user pointers, no capabilities, no verbs.
using RunRegistrationXp = RunRegistrationTest;

TEST_F(RunRegistrationXp, NothingTickedRegistersTheApplicationOnly) {
    Choices c;
    c.thumbnails = 1;
    EXPECT_EQ(Run(c), 1);
    ExpectApplicationEntries();
    EXPECT_FALSE(HasVerbs());
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill"));
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, "SOFTWARE\\RegisteredApplications"), 0);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg"));
    EXPECT_EQ(ExtensionKeys(), 0);
    ExpectNotices(0);
}

TEST_F(RunRegistrationXp, TickedAndConfirmedForAllUsers) {
    Choices c;
    c.rows = Rows::Images;
    c.forAllUsers = 1;
    Run(c);
    ExpectApplicationEntries();
    for (const char* extension : {".jpg", ".jpeg", ".jpe"}) {
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + extension, "ProgID"), "Fotoquill.jpg");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + extension), "Fotoquill.jpg");
    }
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.ani\\DefaultIcon"), "%1");
    // Rows beyond the images stay untouched.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.avi"));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".avi"));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill"));
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, "SOFTWARE\\RegisteredApplications"), 0);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".jpg\\UserChoice"));
    EXPECT_EQ(NoOpenWithValues(), 0);
    ExpectNotices(1);
}

TEST_F(RunRegistrationXp, DeclinedWritesNoFileTypes) {
    Choices c;
    c.rows = Rows::All;
    c.confirmed = 0;
    Run(c);
    ExpectApplicationEntries();
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg"));
    EXPECT_EQ(ExtensionKeys(), 0);
    ExpectNotices(0);
}

// The folder as typed, with a blank at its end and no final backslash.
TEST_F(RunRegistrationXp, FolderTextIsTrimmedAndCompleted) {
    Choices c;
    c.folder = "C:\\Programme\\Fotoquill ";
    Run(c);
    ExpectApplicationEntries();
}

// NT 4 and Windows 2000: machine-wide pointers only.
using RunRegistrationOlder = RunRegistrationTest;

TEST_F(RunRegistrationOlder, TickedAndConfirmedPointsMachineWide) {
    Choices c;
    c.rows = Rows::All;
    c.thumbnails = 1;
    Run(c);
    ExpectApplicationEntries();
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + ".jpe"), "Fotoquill.jpg");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + ".wav"), "Fotoquill.wav");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.wav\\DefaultIcon"),
              kViewer + ",8");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".jpg"));
    EXPECT_FALSE(HasVerbs());
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill"));
    ExpectNotices(1);
}

TEST_F(RunRegistrationOlder, DeclinedWritesNoFileTypes) {
    Choices c;
    c.rows = Rows::Images;
    c.confirmed = 0;
    Run(c);
    ExpectApplicationEntries();
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg"));
    EXPECT_EQ(ExtensionKeys(), 0);
    ExpectNotices(0);
}

// Vista and later: every class and capability, pointers only for confirmed rows.
using RunRegistrationVista = RunRegistrationTest;

void ExpectCapabilities() {
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill\\shell\\open\\command"),
              "\"" + kViewer + "\"");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill\\Capabilities",
                        "ApplicationDescription"),
              "Picture viewer, editor and converter - one of the most popular viewers worldwide");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\RegisteredApplications", "Fotoquill"),
              "SOFTWARE\\Fotoquill\\Capabilities");
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kFileAssociationsKey), 73);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kFileAssociationsKey, ".rmi"), "Fotoquill.rmi");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kFileAssociationsKey, ".jpeg"), "<missing>");
    // All 73 classes, with the icon of their row.
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.ani\\DefaultIcon"), "%1");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.avi\\DefaultIcon"),
              kViewer + ",9");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.wav\\DefaultIcon"),
              kViewer + ",8");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg\\DefaultIcon"),
              kViewer + ",0");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.wma\\shell\\open\\command"),
              kOpen);
}

TEST_F(RunRegistrationVista, NothingTickedWithThumbnails) {
    Choices c;
    c.thumbnails = 1;
    Run(c);
    ExpectApplicationEntries();
    ExpectCapabilities();
    const std::string command = "\"" + kViewer + "\" \"%1 /thumbs\"";
    for (const char* owner : {"Directory", "Drive"}) {
        std::string verb = kClasses + owner + "\\shell\\" + kVerb;
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, verb), kVerb);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, verb + "\\command"), command);
    }
    EXPECT_EQ(ExtensionKeys(), 0);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".jpg\\UserChoice"));
    EXPECT_EQ(NoOpenWithValues(), 0);
    ExpectNotices(0);
}

TEST_F(RunRegistrationVista, TickedAndConfirmedTakesOverTickedRows) {
    Choices c;
    c.rows = Rows::Images;
    Run(c);
    ExpectApplicationEntries();
    ExpectCapabilities();
    EXPECT_FALSE(HasVerbs());
    for (const char* extension : {".jpg", ".jpeg", ".jpe"}) {
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + extension), "Fotoquill.jpg");
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + extension + "\\UserChoice", "Progid"),
                  "Fotoquill.jpg");
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + extension, "ProgID"), "<missing>");
    }
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + ".avi"));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".avi\\UserChoice"));
    EXPECT_EQ(NoOpenWithValues(), IsWin8FamilyRun() ? 5 : 0);
    ExpectNotices(1);
}

TEST_F(RunRegistrationVista, DeclinedStillRegistersClassesAndCapabilities) {
    Choices c;
    c.rows = Rows::All;
    c.confirmed = 0;
    Run(c);
    ExpectApplicationEntries();
    ExpectCapabilities();
    EXPECT_EQ(ExtensionKeys(), 0);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kFileExts + ".jpg\\UserChoice"));
    EXPECT_EQ(NoOpenWithValues(), 0);
    ExpectNotices(0);
}
}  // namespace
