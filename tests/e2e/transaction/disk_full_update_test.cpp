// A disk that fills up while the new release is staged beside the old one (drive I:,
// prepared by tests/e2e/faults/with_small_drives.sh): the earlier release stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/transaction/install_tree.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
TEST(DiskFullUpdate, LeavesTheEarlierReleaseAsItWas) {
    std::string work = FreshFolder("disk_full_update");
    std::string folder = "I:\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 0u)
        << "the drive holds one release";
    for (const std::string& path : PayloadRelativePaths())
        ASSERT_TRUE(WriteWholeFile(folder + path, ReadWholeFile(folder + path) + "4.41"));
    FileTree before = ReadTree(folder);

    EXPECT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 3u);
    std::vector<std::string> changed = TreeDifference(before, ReadTree(folder));
    EXPECT_TRUE(changed.empty()) << changed.size() << " changes, first " << changed[0];
    EXPECT_NE(ReadLog(work).find(folder + ": Fehler beim Installieren!"), std::string::npos);
}
}  // namespace
