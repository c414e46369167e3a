#include "registration/file_association.h"

#include <gtest/gtest.h>

#include <string>

#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "tests/windows/registration/scratch_registry.h"

namespace {
const char* kCommand = "\"C:\\FQ\\fqshow32.exe\" \"%1\"";
const char* kIcon = "C:\\FQ\\fqshow32.exe,0";
const std::string kFileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
const std::string kClasses = "SOFTWARE\\Classes\\";

class RegisterExtensionTest : public testing::Test {
  protected:
    void SetUp() override {
        // What Vista and later have before the pass: the capabilities key, and a
        // user choice of another program for .jpeg.
        RegCreateKeyA(HKEY_LOCAL_MACHINE, kFileAssociationsKey, &m_capabilities);
        SetText(HKEY_CURRENT_USER, kFileExts + ".jpeg\\UserChoice", "Progid", "Other.Viewer");
        SetText(HKEY_CURRENT_USER, kFileExts + ".jpeg\\UserChoice", "Hash", "abc=");
    }
    void TearDown() override { RegCloseKey(m_capabilities); }

    void ExpectClassJpg() {
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg"), "Fotoquill JPG File");
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg\\shell\\open\\command"),
                  kCommand);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.jpg\\DefaultIcon"), kIcon);
    }
    void ExpectUserChoiceUntouched() {
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg\\UserChoice", "Progid"),
                  "Other.Viewer");
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg\\UserChoice", "Hash"), "abc=");
    }

    ScratchRegistry m_registry;
    HKEY m_capabilities = nullptr;
};

TEST_F(RegisterExtensionTest, XpPointsTheExtensionPerUser) {
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::XpClass, 0, 1);
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg"), "");
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg", "ProgID"), "Fotoquill.jpg");
    EXPECT_EQ(ValueNames(HKEY_CURRENT_USER, kFileExts + ".jpeg"), "(default),ProgID");
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + ".jpeg"));
    ExpectClassJpg();
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kFileAssociationsKey), 0);
    ExpectUserChoiceUntouched();
}

TEST_F(RegisterExtensionTest, XpForAllUsersAlsoPointsMachineWide) {
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::XpClass, 1, 1);
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg", "ProgID"), "Fotoquill.jpg");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + ".jpeg"), "Fotoquill.jpg");
    ExpectClassJpg();
}

TEST_F(RegisterExtensionTest, OlderSystemsPointMachineWideOnly) {
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::OlderClass, 0, 1);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + ".jpeg"), "Fotoquill.jpg");
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg", "ProgID"), "<missing>");
    ExpectClassJpg();
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kFileAssociationsKey), 0);
    ExpectUserChoiceUntouched();
}

TEST_F(RegisterExtensionTest, VistaUntickedWritesClassAndCapabilityOnly) {
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::VistaClass, 0, 0);
    ExpectClassJpg();
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kFileAssociationsKey, ".jpg"), "Fotoquill.jpg");
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + ".jpeg"));
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg", "ProgID"), "<missing>");
    ExpectUserChoiceUntouched();
}

// Row 26 as the driver passes it: three extensions, one class, one capabilities value.
TEST_F(RegisterExtensionTest, VistaTickedJpegRowTakesAllThreeExtensions) {
    SetText(HKEY_CURRENT_USER, kFileExts + ".jpg\\UserChoice", "Progid", "Fotoquill.jpg");
    SetText(HKEY_CURRENT_USER, kFileExts + ".jpg\\UserChoice", "Hash", "old=");
    const FileTypeRow* row = FileTypeCatalogue::Row(26);
    for (int e = 0; e < row->extensionCount; ++e) {
        RegisterExtension(row->extensions[e].extension, row->extensions[e].classSuffix, kCommand,
                          kIcon, OsClass::VistaClass, 0, 1);
    }
    for (const char* extension : {".jpg", ".jpeg", ".jpe"}) {
        SCOPED_TRACE(extension);
        EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + extension), "Fotoquill.jpg");
        // Replaced, not edited: a value the old choice carried is gone.
        std::string choice = kFileExts + extension + "\\UserChoice";
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, choice, "Progid"), "Fotoquill.jpg");
        EXPECT_EQ(ValueNames(HKEY_CURRENT_USER, choice), "Progid");
        EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + extension, "ProgID"), "<missing>");
    }
    ExpectClassJpg();
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kFileAssociationsKey), 1);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kFileAssociationsKey, ".jpg"), "Fotoquill.jpg");
}

// A secondary extension with a class of its own gets its own capabilities value.
TEST_F(RegisterExtensionTest, VistaOwnClassOfSecondaryExtension) {
    RegisterExtension("mpg", "mpg", kCommand, kIcon, OsClass::VistaClass, 0, 0);
    RegisterExtension("mpe", "mpe", kCommand, kIcon, OsClass::VistaClass, 0, 0);
    RegisterExtension("mpeg", "mpg", kCommand, kIcon, OsClass::VistaClass, 0, 0);
    EXPECT_EQ(ValueCount(HKEY_LOCAL_MACHINE, kFileAssociationsKey), 2);
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kFileAssociationsKey, ".mpe"), "Fotoquill.mpe");
    EXPECT_EQ(TextValue(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.mpe"), "Fotoquill MPE File");
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kClasses + "Fotoquill.mpeg"));
}

// A missing capabilities key is not created by the per-extension step; the rest still happens.
TEST_F(RegisterExtensionTest, VistaWithoutCapabilitiesKeySkipsOnlyThatValue) {
    RegCloseKey(m_capabilities);
    m_capabilities = nullptr;
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kFileAssociationsKey);
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::VistaClass, 0, 1);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kFileAssociationsKey));
    ExpectClassJpg();
    EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kFileExts + ".jpeg\\UserChoice", "Progid"),
              "Fotoquill.jpg");
}

// Values are REG_SZ with their terminating zero, as RegSetValueA and RegSetValueExA store them.
TEST_F(RegisterExtensionTest, ValuesAreTerminatedStrings) {
    RegisterExtension("jpeg", "jpg", kCommand, kIcon, OsClass::XpClass, 1, 1);
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, (kFileExts + ".jpeg").c_str(), "ProgID", RRF_RT_ANY,
                           &type, nullptr, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, sizeof "Fotoquill.jpg");
    ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, (kClasses + ".jpeg").c_str(), nullptr, RRF_RT_ANY,
                           &type, nullptr, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, sizeof "Fotoquill.jpg");
}

// An absurd extension writes nothing rather than a cut-off key name.
TEST_F(RegisterExtensionTest, OverlongExtensionIsSkipped) {
    std::string strange(600, 'x');
    RegisterExtension(strange.c_str(), "jpg", kCommand, kIcon, OsClass::OlderClass, 1, 1);
    HKEY classes;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes", 0, KEY_READ, &classes),
              ERROR_SUCCESS);
    char name[300];
    DWORD nameSize = sizeof name;
    std::string dotKeys;
    for (DWORD i = 0; RegEnumKeyExA(classes, i, name, &nameSize, nullptr, nullptr, nullptr,
                                    nullptr) == ERROR_SUCCESS;
         ++i, nameSize = sizeof name) {
        if (name[0] == '.') dotKeys += name;
    }
    RegCloseKey(classes);
    EXPECT_EQ(dotKeys, "");
    ExpectClassJpg();
}
}  // namespace
