#include "registration/shortcuts.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "registration/app_registration.h"
#include "tests/support/link_reader.h"
#include "tests/windows/registration/tested_release.h"

namespace {
const std::string kInstall = "C:\\FQ Links\\";
const std::string kViewer = kInstall + "fqshow32.exe";

std::string ShellFolder(int id) {
    char path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathA(nullptr, id, nullptr, 0, path), S_OK);
    return std::string(path) + "\\";
}

void Touch(const std::string& path) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) std::fclose(file);
}

// The installed files the links point at.
void MakeInstallFolder() {
    CreateDirectoryA(kInstall.c_str(), nullptr);
    CreateDirectoryA((kInstall + "help").c_str(), nullptr);
    for (const char* name :
         {"fqshow32.exe", "fq_uninstall.exe", "fq_about.txt", "fq_changes.txt", "fq_options.txt",
          "fq_plugins.txt", "fq_languages.txt", "help\\fqshow32_deutsch.chm"}) {
        Touch(kInstall + name);
    }
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

struct ExpectedLink {
    const char* name;
    std::string target;
    const char* arguments;
    int icon;  // index in the viewer, -1: no icon location
};

void ExpectLink(const std::string& path, const std::string& target, const char* arguments, int icon,
                const char* description) {
    SCOPED_TRACE(path);
    LinkInfo link = ReadLink(path);
    ASSERT_TRUE(link.loaded);
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.arguments, arguments);
    if (icon < 0) {
        EXPECT_EQ(link.iconPath, "");
    } else {
        EXPECT_EQ(link.iconPath, kViewer);
        EXPECT_EQ(link.iconIndex, icon);
    }
    EXPECT_EQ(link.description, description);
}

void ExpectGroup(const std::string& group) {
    const bool uninstallLink = !IsWin8FamilyRun();
    const ExpectedLink expected[] = {
        {"Fotoquill 4.42.lnk", kViewer, "", -1},
        {"Fotoquill - Thumbnails.lnk", kViewer, "/thumbs", 7},
        {"Fotoquill deinstallieren.lnk", kInstall + "fq_uninstall.exe", "", -1},
        {"\xDC"
         "ber Fotoquill.lnk",
         kInstall + "fq_about.txt", "", -1},
        {"Was ist neu.lnk", kInstall + "fq_changes.txt", "", -1},
        {"Kommandozeilen-Optionen.lnk", kInstall + "fq_options.txt", "", -1},
        {"Verf\xFCgbare PlugIns.lnk", kInstall + "fq_plugins.txt", "", -1},
        {"Verf\xFCgbare Sprachen.lnk", kInstall + "fq_languages.txt", "", -1},
        {"Fotoquill Hilfe.lnk", kInstall + "help\\fqshow32_deutsch.chm", "", -1},
    };
    // Links of other earlier versions and other files stay.
    std::set<std::string> names = {"Fotoquill 4.39.lnk", "Notizen.txt"};
    for (const ExpectedLink& link : expected) {
        if (!uninstallLink && std::string(link.name) == "Fotoquill deinstallieren.lnk") continue;
        names.insert(link.name);
        ExpectLink(group + link.name, link.target, link.arguments, link.icon, "");
    }
    EXPECT_EQ(FilesIn(group), names);
    EXPECT_EQ(names.size(), uninstallLink ? 11u : 10u);
}

// A group left by earlier versions: 4.41 and 4.40 go, the rest stays.
void PrepareOldGroup(const std::string& group) {
    SHCreateDirectoryExA(nullptr, group.c_str(), nullptr);
    for (const char* name :
         {"Fotoquill 4.41.lnk", "Fotoquill 4.40.lnk", "Fotoquill 4.39.lnk", "Notizen.txt"}) {
        Touch(group + name);
    }
}

TEST(StartMenuGroup, CurrentUser) {
    MakeInstallFolder();
    const std::string group = ShellFolder(CSIDL_PROGRAMS) + "Fotoquill\\";
    PrepareOldGroup(group);
    CreateStartMenuGroup(kInstall.c_str(), 0);
    ExpectGroup(group);
    EXPECT_TRUE(FilesIn(ShellFolder(CSIDL_COMMON_PROGRAMS) + "Fotoquill\\").empty());
}

TEST(StartMenuGroup, AllUsers) {
    MakeInstallFolder();
    const std::string group = ShellFolder(CSIDL_COMMON_PROGRAMS) + "Fotoquill\\";
    PrepareOldGroup(group);
    CreateStartMenuGroup(kInstall.c_str(), 1);
    ExpectGroup(group);
    EXPECT_EQ(GetFileAttributesA((ShellFolder(CSIDL_PROGRAMS) + "Fotoquill").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

void ExpectDesktopLinks(const std::string& desktop) {
    ExpectLink(desktop + "Fotoquill.lnk", kViewer, "", -1, "Fotoquill - Bildbetrachter");
    ExpectLink(desktop + "Fotoquill Thumbnails.lnk", kViewer, "/thumbs", 7,
               "Fotoquill - Thumbnails");
}

// The prefixes share one per-user desktop folder with the template (a link to its home),
// so each run gets a desktop of its own through the user's shell-folder setting.
void UseOwnDesktop() {
    const char* value = "%USERPROFILE%\\Desktop of this run";
    HKEY key;
    ASSERT_EQ(
        RegCreateKeyA(HKEY_CURRENT_USER,
                      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                      &key),
        ERROR_SUCCESS);
    RegSetValueExA(key, "Desktop", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(lstrlenA(value) + 1));
    RegCloseKey(key);
    char folder[MAX_PATH];
    ExpandEnvironmentStringsA(value, folder, MAX_PATH);
    CreateDirectoryA(folder, nullptr);
    ASSERT_NE(ShellFolder(CSIDL_DESKTOPDIRECTORY).find("Desktop of this run"), std::string::npos);
}

int RegisterWithLinks(int allUsers) {
    int none[kFileTypeCount] = {};
    return RunRegistration(1, 0, "C:\\FQ Links", 1, 1, 1, allUsers, none, 0);
}

TEST(DesktopLinks, CurrentUser) {
    UseOwnDesktop();
    MakeInstallFolder();
    PrepareOldGroup(ShellFolder(CSIDL_PROGRAMS) + "Fotoquill\\");
    RegisterWithLinks(0);
    ExpectDesktopLinks(ShellFolder(CSIDL_DESKTOPDIRECTORY));
    ExpectGroup(ShellFolder(CSIDL_PROGRAMS) + "Fotoquill\\");
    EXPECT_EQ(
        GetFileAttributesA((ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "Fotoquill.lnk").c_str()),
        INVALID_FILE_ATTRIBUTES);
}

TEST(DesktopLinks, AllUsers) {
    UseOwnDesktop();
    MakeInstallFolder();
    RegisterWithLinks(1);
    ExpectDesktopLinks(ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY));
    EXPECT_EQ(GetFileAttributesA((ShellFolder(CSIDL_DESKTOPDIRECTORY) + "Fotoquill.lnk").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(Links, FailuresAreReportedAndOverwritesSucceed) {
    UseOwnDesktop();
    MakeInstallFolder();
    char desktop[MAX_PATH];
    GetSpecialFolder(CSIDL_DESKTOP, desktop);
    EXPECT_EQ(std::string(desktop), ShellFolder(CSIDL_DESKTOPDIRECTORY));
    EXPECT_EQ(
        CreateLinkInFolder("C:\\no such folder\\", "x.lnk", kViewer.c_str(), nullptr, nullptr, 0),
        0);
    EXPECT_EQ(CreateLinkInFolder(kInstall.c_str(), "x.lnk", kViewer.c_str(), "/a", nullptr, 0), 1);
    EXPECT_EQ(CreateLinkInFolder(kInstall.c_str(), "x.lnk", kViewer.c_str(), "/b", nullptr, 0), 1);
    ExpectLink(kInstall + "x.lnk", kViewer, "/b", -1, "");
    // A link name that does not fit beside the folder is not saved under a cut-off name.
    std::string longName(300, 'n');
    EXPECT_EQ(CreateDesktopLink(kViewer.c_str(), longName.c_str(), nullptr, nullptr, nullptr, 0, 0),
              0);
}
}  // namespace
