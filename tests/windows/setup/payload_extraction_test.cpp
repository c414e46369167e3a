#include "setup/payload_extraction.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "setup/install_options.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
TEST(ExtractResource, WritesTheResourceBytesOverAReadOnlyFile) {
    CreateDirectoryA("C:\\extract", nullptr);
    const char* path = "C:\\extract\\fixture.txt";
    WriteWholeFile(path, "alte, viel l\xE4ngere Datei, die ersetzt werden muss");
    SetFileAttributesA(path,
                       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    EXPECT_EQ(ExtractResource(path, 300, "TXT"), 1);
    EXPECT_EQ(ReadWholeFile(path), "Fotoquill Testdaten\r\nZweite Zeile");
    EXPECT_EQ(GetFileAttributesA(path), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(FileSizeOf(path), 33);
}

TEST(ExtractResource, MissingResourceOrUnwritableTargetFails) {
    CreateDirectoryA("C:\\extract", nullptr);
    EXPECT_EQ(ExtractResource("C:\\extract\\none.txt", 301, "TXT"), 0);
    EXPECT_EQ(ExtractResource("C:\\extract\\none.txt", 300, "DLL"), 0);
    EXPECT_EQ(GetFileAttributesA("C:\\extract\\none.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ExtractResource("Q:\\nirgends\\fixture.txt", 300, "TXT"), 0);
    CreateDirectoryA("C:\\extract\\ordner.txt", nullptr);
    EXPECT_EQ(ExtractResource("C:\\extract\\ordner.txt", 300, "TXT"), 0);
}

TEST(ExtractResource, AFileHeldOpenWithoutSharingCannotBeReplaced) {
    CreateDirectoryA("C:\\extract", nullptr);
    const char* path = "C:\\extract\\busy.txt";
    WriteWholeFile(path, "in Benutzung");
    HANDLE held = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ExtractResource(path, 300, "TXT"), 0);
    CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(path), "in Benutzung");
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
