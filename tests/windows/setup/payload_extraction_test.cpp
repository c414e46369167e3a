#include "setup/payload_extraction.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "setup/install_options.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
TEST(StageResource, WritesTheResourceBytesToANewFile) {
    CreateDirectoryA("C:\\extract", nullptr);
    const char* path = "C:\\extract\\staged.txt";
    DeleteFileA(path);
    EXPECT_EQ(StageResource(path, 300, "TXT"), 1);
    EXPECT_EQ(ReadWholeFile(path), "Fotoquill Testdaten\r\nZweite Zeile");
    EXPECT_EQ(GetFileAttributesA(path), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(FileSizeOf(path), 33);
}

// A staged name is never an existing file's: whatever stands there is left as it was.
TEST(StageResource, FailsWithoutLeavingAFileAndNeverOverwrites) {
    CreateDirectoryA("C:\\extract", nullptr);
    CreateDirectoryA("C:\\extract\\ordner.txt", nullptr);
    WriteWholeFile("C:\\extract\\steht.txt", "stand vorher");
    struct Case {
        const char* path;
        int id;
        const char* type;
        bool leavesNothing;
    };
    const Case cases[] = {
        {"C:\\extract\\none.txt", 301, "TXT", true},
        {"C:\\extract\\none.txt", 300, "DLL", true},
        {"Q:\\nirgends\\fixture.txt", 300, "TXT", true},
        {"C:\\extract\\ordner.txt", 300, "TXT", false},
        {"C:\\extract\\steht.txt", 300, "TXT", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageResource(c.path, static_cast<std::uint16_t>(c.id), c.type), 0) << c.path;
        if (c.leavesNothing) {
            EXPECT_EQ(GetFileAttributesA(c.path), INVALID_FILE_ATTRIBUTES) << c.path;
        }
    }
    EXPECT_EQ(ReadWholeFile("C:\\extract\\steht.txt"), "stand vorher");
}

TEST(ReadFileVersion, VersionTextAndCompanyOfADll) {
    ASSERT_NE(std::getenv("FQ_VERSIONED_DLL"), nullptr);
    std::string dll = HostPathFromEnvironment("FQ_VERSIONED_DLL");
    char version[kFolderTextSize] = "";
    char company[kFolderTextSize] = "junk";
    EXPECT_EQ(ReadFileVersion(dll.c_str(), version, company), 1);
    EXPECT_STREQ(version, "4.25");
    EXPECT_STREQ(company, "Tobar Velinek");

    char versionOnly[kFolderTextSize] = "";
    EXPECT_EQ(ReadFileVersion(dll.c_str(), versionOnly, nullptr), 1);
    EXPECT_STREQ(versionOnly, "4.25");
}

TEST(ReadFileVersion, FilesWithoutVersionInformation) {
    CreateDirectoryA("C:\\extract", nullptr);
    WriteWholeFile("C:\\extract\\plain.txt", "kein Programm");
    char version[kFolderTextSize] = "";
    char company[kFolderTextSize] = "";
    EXPECT_EQ(ReadFileVersion("C:\\extract\\plain.txt", version, company), -1);
    EXPECT_EQ(ReadFileVersion("C:\\extract\\fehlt.dll", version, company), -1);
    EXPECT_EQ(FileSizeOf(""), 0);
    EXPECT_EQ(FileSizeOf("C:\\extract\\fehlt.dll"), 0);
}
}  // namespace
