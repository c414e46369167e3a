#include "setup/previous_install.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "setup/install_options.h"

namespace {
const char* kOpenCommandKey = "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command";
const char* kVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

// Restores a registry value of the prefix after the test changed it.
class SavedValue {
public:
    SavedValue(const char* key, const char* name) : m_key(key), m_name(name) {
        DWORD size = sizeof m_data;
        m_present = RegGetValueA(HKEY_LOCAL_MACHINE, key, name, RRF_RT_ANY, &m_type, m_data, &size) == ERROR_SUCCESS;
        m_size = size;
    }
    ~SavedValue() {
        HKEY key;
        if (RegCreateKeyA(HKEY_LOCAL_MACHINE, m_key, &key) != ERROR_SUCCESS) return;
        if (m_present) {
            RegSetValueExA(key, m_name, 0, m_type, m_data, m_size);
        } else {
            RegDeleteValueA(key, m_name);
        }
        RegCloseKey(key);
    }

private:
    const char* m_key;
    const char* m_name;
    bool m_present = false;
    DWORD m_type = 0;
    BYTE m_data[1024] = {};
    DWORD m_size = 0;
};

void SetValue(const char* keyPath, const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, keyPath, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

std::string Registered(int* result) {
    char folder[kFolderTextSize] = "junk";
    *result = FindRegisteredFolder(folder);
    return folder;
}

TEST(FindRegisteredFolder, ReadsTheFolderBackFromTheOpenCommand) {
    struct Case {
        std::string command;
        int result;
        std::string folder;
    } cases[] = {
        {"\"C:\\Program Files\\Bilder\\Fotoquill\\fqshow32.exe\" \"%1\"", 1, "C:\\Program Files\\Bilder\\Fotoquill\\"},
        {"\"C:\\Andere\\viewer.exe\" \"%1\"", 0, ""},
        {"C:\\Fotoquill\\fqshow32.exe \"%1\"", 1, "C:\\Fotoquill\\"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SetValue(kOpenCommandKey, nullptr, REG_SZ, c.command.c_str(), static_cast<DWORD>(c.command.size() + 1));
        int result = -1;
        EXPECT_EQ(Registered(&result), c.folder) << c.command;
        EXPECT_EQ(result, c.result) << c.command;
    }
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill");
    int result = -1;
    EXPECT_EQ(Registered(&result), "");
    EXPECT_EQ(result, 0);
}

TEST(FindRegisteredFolder, HostileValuesAreBounded) {
    // Overlong, unterminated and binary values must neither overflow nor leave garbage.
    std::string overlong = "\"C:\\" + std::string(400, 'a') + "\\fqshow32.exe\"";
    SetValue(kOpenCommandKey, nullptr, REG_SZ, overlong.c_str(), static_cast<DWORD>(overlong.size() + 1));
    int result = -1;
    EXPECT_EQ(Registered(&result), "");
    EXPECT_EQ(result, 0);

    const char unterminated[] = "\"C:\\Alt\\fqshow32.exe\"";
    SetValue(kOpenCommandKey, nullptr, REG_BINARY, unterminated, sizeof unterminated - 1);
    EXPECT_EQ(Registered(&result), "C:\\Alt\\");
    EXPECT_EQ(result, 1);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill");
}

TEST(DefaultInstallFolder, BelowProgramFilesOrTheFallback) {
    SavedValue saved(kVersionKey, "ProgramFilesDir");
    char folder[kFolderTextSize];

    SetValue(kVersionKey, "ProgramFilesDir", REG_SZ, "D:\\Programme", 13);
    EXPECT_EQ(DefaultInstallFolder(folder), 1);
    EXPECT_STREQ(folder, "D:\\Programme\\Fotoquill");

    SetValue(kVersionKey, "ProgramFilesDir", REG_SZ, "", 1);
    DefaultInstallFolder(folder);
    EXPECT_STREQ(folder, "C:\\Fotoquill\\");

    std::string overlong(300, 'p');
    SetValue(kVersionKey, "ProgramFilesDir", REG_SZ, overlong.c_str(), static_cast<DWORD>(overlong.size() + 1));
    DefaultInstallFolder(folder);
    EXPECT_STREQ(folder, "C:\\Fotoquill\\");

    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kVersionKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    RegDeleteValueA(key, "ProgramFilesDir");
    RegCloseKey(key);
    DefaultInstallFolder(folder);
    EXPECT_STREQ(folder, "C:\\Fotoquill\\");
}
}  // namespace
