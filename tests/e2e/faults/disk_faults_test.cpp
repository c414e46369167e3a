// Disks that fill up or refuse writes (drives prepared by with_small_drives.sh).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// Every file found below folder: complete (same bytes as a reference install) or absent.
void ExpectNoFileCutShort(const std::string& folder, const std::string& reference) {
    for (const std::string& path : PayloadRelativePaths()) {
        if (!FileExists(folder + path)) continue;
        EXPECT_EQ(ReadWholeFile(folder + path), ReadWholeFile(reference + path)) << path << " is cut short";
    }
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());
}

TEST(DiskFaults, DiskFillingUpDuringExtractionIsReportedAndLeavesNothing) {
    std::string reference = "C:\\e2e\\reference\\";
    std::string work = FreshFolder("reference");
    ASSERT_EQ(RunSetup("/silent /folder=" + reference, work).exitCode, 0u);

    ProcessResult run = RunSetup("/silent /folder=F:\\Fotoquill", work);
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_FALSE(MissingPayloadFiles("F:\\Fotoquill\\").empty()) << "the small drive held the whole payload";
    ExpectNoFileCutShort("F:\\Fotoquill\\", reference);
    EXPECT_FALSE(FolderExists("F:\\Fotoquill")) << "the folder the failed install made is gone";
    std::string log = ReadLog(work);
    EXPECT_EQ(CountLogEntries(log), 1);
    EXPECT_NE(log.find("F:\\Fotoquill\\: Fehler beim Installieren!"), std::string::npos) << log;
}

TEST(DiskFaults, ReadOnlyTargetFolderFailsEveryFileAndKeepsTheOldOnes) {
    std::string work = FreshFolder("readonly");
    ProcessResult run = RunSetup("/silent /folder=G:\\Fotoquill", work);
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(MissingPayloadFiles("G:\\Fotoquill\\").size(), 32u);  // only the old fq_about.txt is there
    EXPECT_EQ(ReadWholeFile("G:\\Fotoquill\\fq_about.txt"), "alte Datei");
    EXPECT_EQ(CountLogEntries(ReadLog(work)), 1);

    ProcessResult below = RunSetup("/silent /folder=G:\\Neu\\Fotoquill", work);
    EXPECT_EQ(below.exitCode, 2u);
    EXPECT_NE(ReadLog(work).find("Kann Zielverzeichnis nicht erstellen!"), std::string::npos);
}

TEST(DiskFaults, UnwritableStartDirectoryLeavesNoLogButTheExitStatusTells) {
    EXPECT_EQ(RunSetup("/silent /folder=", "H:\\").exitCode, 2u);
    EXPECT_EQ(RunSetup("/silent /folder=Q:\\nirgends", "H:\\").exitCode, 2u);
    EXPECT_FALSE(FileExists("H:\\Fotoquill_Install.log"));
    std::string work = FreshFolder("fromreadonly");
    EXPECT_EQ(RunSetup("/silent /folder=C:\\e2e\\fromreadonly\\Fotoquill", "H:\\").exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles("C:\\e2e\\fromreadonly\\Fotoquill\\").empty());
}
}  // namespace
