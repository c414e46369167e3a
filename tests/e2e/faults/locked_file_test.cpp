// Files held by another program or unreadable: a payload file that cannot be replaced, a record
// that cannot be read.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
TEST(LockedFile, FailsItsStepKeepsItAndWritesAllOthers) {
    std::string work = FreshFolder("locked");
    std::string folder = work + "\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 0u);
    std::string plugin = folder + "Plugins\\Video.dll";
    std::string marked = ReadWholeFile(plugin) + "in use";
    ASSERT_TRUE(WriteWholeFile(plugin, marked));
    DeleteFileA((folder + "fq_about.txt").c_str());

    HANDLE held = CreateFileA(plugin.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ProcessResult run = RunSetup("/silent /folder=" + folder, work);
    CloseHandle(held);

    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(ReadWholeFile(plugin), marked);
    EXPECT_TRUE(FileExists(folder + "fq_about.txt")) << "the steps after the locked one still ran";
    EXPECT_TRUE(MissingPayloadFiles(folder).empty());
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());
    EXPECT_NE(ReadLog(work).find(folder + ": Fehler beim Installieren!"), std::string::npos);
}

// A record that is there but cannot be read still holds what stood before the first install:
// a reinstall leaves it as it is and reports it as not written.
TEST(UnreadableRecord, IsLeftAsItIsAndReportedAsNotWritten) {
    const struct {
        const char* name;
        bool holdOpen;
        std::string replacement;  // empty: the first install's record, held open
    } cases[] = {
        {"held_open", true, ""},
        {"unknown_header", false,
         "Fotoquill install record 9\r\nvalue\tmachine\tjpg\t1\t1\tjpegfile\r\n"},
        {"too_long", false, "Fotoquill install record 1\r\n" + std::string(2 * 1024 * 1024, '#')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string work = FreshFolder(std::string("record_") + c.name);
        std::string folder = work + "\\Fotoquill\\";
        ASSERT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 0u);
        std::string record = folder + "fq_uninstall.dat";
        if (!c.replacement.empty()) {
            ASSERT_TRUE(WriteWholeFile(record, c.replacement));
        }
        std::string before = ReadWholeFile(record);
        DeleteFileA((work + "\\Fotoquill_Install.log").c_str());

        HANDLE held = c.holdOpen ? CreateFileA(record.c_str(), GENERIC_READ, 0, nullptr,
                                               OPEN_EXISTING, 0, nullptr)
                                 : INVALID_HANDLE_VALUE;
        ASSERT_EQ(held != INVALID_HANDLE_VALUE, c.holdOpen);
        ProcessResult run = RunSetup("/silent /folder=" + folder + " /assoc=1", work);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(ReadWholeFile(record) == before) << "the record was replaced";
        EXPECT_TRUE(ScratchFilesBelow(folder).empty());
        EXPECT_NE(ReadLog(work).find("Warnung: Die Deinstallationsdaten (fq_uninstall.dat)"),
                  std::string::npos);
    }
}
}  // namespace
