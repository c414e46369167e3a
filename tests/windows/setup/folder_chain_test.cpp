#include "common/folder_chain.h"

#include <direct.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/install_options.h"

namespace {
std::string CurrentDirectory() {
    char buffer[MAX_PATH] = "";
    _getcwd(buffer, sizeof buffer);
    return buffer;
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

struct ChainResult {
    int result;
    std::string text;
};

ChainResult Chain(const std::string& folder) {
    char text[kFolderTextSize] = {};
    std::memcpy(text, folder.c_str(), folder.size() + 1);
    std::string before = CurrentDirectory();
    int result = CreateFolderChain(text);
    EXPECT_EQ(CurrentDirectory(), before) << folder;
    return {result, text};
}

class FolderChain : public testing::Test {
protected:
    void SetUp() override {
        CreateDirectoryA("C:\\chain", nullptr);
        _chdir("C:\\chain");
    }
};

TEST_F(FolderChain, ExistingFolderIsOnlyCompleted) {
    ChainResult r = Chain("C:\\windows");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.text, "C:\\windows\\");
}

TEST_F(FolderChain, CreatesNestedMissingLevelsAndTrimsEachLevel) {
    ChainResult r = Chain("  C:\\chain\\eins\\zwei \\drei  ");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.text, "C:\\chain\\eins\\zwei\\drei\\");
    EXPECT_TRUE(IsFolder("C:\\chain\\eins\\zwei\\drei"));
}

TEST_F(FolderChain, SpacesInsideNamesStay) {
    ChainResult r = Chain("C:\\chain\\Mein Ordner\\Foto quill");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.text, "C:\\chain\\Mein Ordner\\Foto quill\\");
    EXPECT_TRUE(IsFolder("C:\\chain\\Mein Ordner\\Foto quill"));
}

TEST_F(FolderChain, RelativeFolderIsMadeInTheCurrentDirectory) {
    ChainResult r = Chain("relativ\\unten");
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(IsFolder("C:\\chain\\relativ\\unten"));
}

TEST_F(FolderChain, EmptyBlankAndUncreatableFoldersFail) {
    EXPECT_EQ(Chain("").result, 0);
    ChainResult blanks = Chain("    ");
    EXPECT_EQ(blanks.result, 0);
    EXPECT_EQ(blanks.text, "");
    ChainResult noDrive = Chain("Q:\\gibt\\es nicht");
    EXPECT_EQ(noDrive.result, 0);
    EXPECT_EQ(noDrive.text, "Q:\\gibt\\es nicht\\");
}

TEST_F(FolderChain, TextOf259CharactersCannotBeCompletedSoItsLastLevelIsNeverMade) {
    std::string parent = "C:\\chain\\lang\\";
    std::string folder = parent + std::string(259 - parent.size(), 'x');
    ASSERT_EQ(folder.size(), 259u);
    ChainResult r = Chain(folder);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.text, folder);
    EXPECT_TRUE(IsFolder("C:\\chain\\lang"));
    EXPECT_FALSE(IsFolder(folder));
}

TEST_F(FolderChain, ExistingFileInThePlaceOfTheFolderFails) {
    HANDLE file = CreateFileA("C:\\chain\\datei", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    EXPECT_EQ(Chain("C:\\chain\\datei").result, 0);
}
}  // namespace
