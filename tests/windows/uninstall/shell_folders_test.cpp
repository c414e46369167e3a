#include "uninstall/shell_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/path_canonical.h"
#include "common/path_checks.h"
#include "uninstall/removal_rules.h"

namespace {
std::string FolderOfId(int id) {
    char path[MAX_PATH] = "";
    return SHGetSpecialFolderPathA(nullptr, path, id, FALSE) ? path : "";
}

std::string ShortForm(const std::string& path) {
    char buffer[MAX_PATH] = "";
    DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? buffer : "";
}

bool Vista() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version.dwMajorVersion >= 6;
}

TEST(ShellFolders, TheFoldersUsersFindMissingFromAShortListAreThere) {
    std::vector<std::string> wanted = {FolderOfId(CSIDL_COMMON_STARTUP), FolderOfId(CSIDL_MYMUSIC),
                                       FolderOfId(CSIDL_MYVIDEO), FolderOfId(CSIDL_STARTUP),
                                       FolderOfId(CSIDL_COMMON_DOCUMENTS)};
    if (Vista()) {
        char publicFolder[MAX_PATH] = "";
        ASSERT_GT(GetEnvironmentVariableA("PUBLIC", publicFolder, sizeof publicFolder), 0u);
        wanted.push_back(publicFolder);
        wanted.push_back(std::string(publicFolder) + "\\Music");
        char profile[MAX_PATH] = "";
        ASSERT_GT(GetEnvironmentVariableA("USERPROFILE", profile, sizeof profile), 0u);
        wanted.push_back(std::string(profile) + "\\Downloads");
    }
    std::vector<std::string> folders = ShellFolders();
    for (const std::string& path : wanted) {
        if (path.empty()) continue;
        bool found = false;
        for (const std::string& folder : folders)
            found = found || IsSamePath(folder, CanonicalPath(path));
        EXPECT_TRUE(found) << path;
    }
    for (const std::string& folder : folders) {
        EXPECT_EQ(folder, CanonicalPath(folder)) << "not in canonical form";
        EXPECT_EQ(folder.back(), '\\') << folder;
    }
}

TEST(ShellFolders, ProtectedWhateverTheSpelling) {
    std::vector<std::string> folders = ShellFolders();
    std::string documents = FolderOfId(CSIDL_COMMON_DOCUMENTS);
    ASSERT_FALSE(documents.empty());
    std::string alias = "\\\\localhost\\" + documents.substr(0, 1) + "$\\" + documents.substr(3);
    std::string lowered = documents;
    for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    for (const std::string& spelling : {documents, alias, lowered, ShortForm(documents),
                                        documents + "\\\\", FolderOfId(CSIDL_PROFILE)}) {
        EXPECT_TRUE(IsProtectedFolder(CanonicalPath(spelling), folders)) << spelling;
    }
    EXPECT_FALSE(IsProtectedFolder(CanonicalPath(documents + "\\Fotoquill\\"), folders));
}
}  // namespace
