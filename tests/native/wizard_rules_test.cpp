// The wizard pages' decisions that need no system: the folder check on Next,
// the viewer's start path on the finish page, and the file-type list's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/path_text.h"
#include "wizard/association_list_rules.h"
#include "wizard/target_folder_rule.h"
#include "wizard/viewer_start_path.h"

namespace {
TEST(TargetFolderRule, AcceptsExactlyTheTextsWithADrive) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {"C:\\Programme\\Fotoquill", true},
        {"D:", true},  // a bare drive
        {"C:\\Fotoquill   ", true},  // trailing blanks: the install trims them
        {"", false},
        {"\\Fotoquill", false},  // driveless
        {"\\\\server\\share\\Fotoquill", false},  // network path
        {" C:\\Fotoquill", false},  // a leading blank is not trimmed here
        {"Fotoquill", false},
        {"C", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TargetFolderHasDrive(c.text), c.accepted) << c.text;
}

TEST(ViewerStartPath, StartsTheViewerFromTheFolderAsInstalled) {
    struct Case {
        const char* folder;
        const char* path;
    } cases[] = {
        {"C:\\Programme\\Fotoquill", "C:\\Programme\\Fotoquill\\fqshow32.exe"},
        {"C:\\Programme\\Fotoquill\\", "C:\\Programme\\Fotoquill\\fqshow32.exe"},
        // trimmed like the install
        {"  D:\\Apps\\Fotoquill\\  ", "D:\\Apps\\Fotoquill\\fqshow32.exe"},
        {"D:", "D:\\fqshow32.exe"},
    };
    for (const Case& c : cases) {
        char path[kFolderTextSize] = "stale";
        EXPECT_TRUE(ComposeViewerStartPath(c.folder, path)) << c.folder;
        EXPECT_STREQ(path, c.path) << c.folder;
    }
}

TEST(ViewerStartPath, StartsNothingWhenThePathWouldNotFit) {
    // 259 characters fit; "fqshow32.exe" is 12, the backslash 1.
    for (std::size_t folderLength : {246u, 247u, 250u, 259u}) {
        std::string folder = "C:\\" + std::string(folderLength - 3, 'a');
        bool fits = folderLength + 1 + 12 <= 259;
        char path[kFolderTextSize] = "stale";
        EXPECT_EQ(ComposeViewerStartPath(folder.c_str(), path), fits) << folderLength;
        if (fits) {
            EXPECT_EQ(std::string(path), folder + "\\fqshow32.exe");
        } else {
            EXPECT_STREQ(path, "") << folderLength;
        }
    }
    // A folder ending in a backslash needs none added: one more character fits.
    std::string folder = "C:\\" + std::string(243, 'a') + "\\";
    char path[kFolderTextSize];
    EXPECT_TRUE(ComposeViewerStartPath(folder.c_str(), path));
    EXPECT_EQ(std::string(path).size(), 259u);
    // Blanks only, or a text longer than the buffer, start nothing.
    EXPECT_FALSE(ComposeViewerStartPath("   ", path));
    EXPECT_FALSE(ComposeViewerStartPath(std::string(300, 'a').c_str(), path));
}

TEST(AssociationListRules, CheckBoxesNeedCommonControls470) {
    EXPECT_FALSE(ListCheckBoxesSupported(0, 0));  // library not found
    EXPECT_FALSE(ListCheckBoxesSupported(4, 0));  // NT 4 and 95 without an update
    EXPECT_TRUE(ListCheckBoxesSupported(4, 70));
    EXPECT_TRUE(ListCheckBoxesSupported(4, 72));
    EXPECT_TRUE(ListCheckBoxesSupported(5, 0));
    EXPECT_TRUE(ListCheckBoxesSupported(6, 10));
}

TEST(AssociationListRules, ColumnsShareTheListWidth) {
    FileTypeColumnWidths widths = ColumnWidthsForList(570);
    EXPECT_EQ(widths.label, 190);
    EXPECT_EQ(widths.description, 355);
    widths = ColumnWidthsForList(571);  // truncating: 190 and 380 - 25
    EXPECT_EQ(widths.label, 190);
    EXPECT_EQ(widths.description, 355);
}

TEST(AssociationListRules, RowsCountUnlessUnchecked) {
    const int states[] = {1, 2, 0, 1, 2};
    std::vector<int> flags(8, 7);
    EXPECT_EQ(CollectChosenRows(states, 5, true, flags.data(), 8), 1);
    // Only state image 1 is unchecked; rows beyond the list stay 0.
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 1, 0, 1, 0, 0, 0}));

    const int unchecked[] = {1, 1, 1};
    EXPECT_EQ(CollectChosenRows(unchecked, 3, true, flags.data(), 8), 0);
    EXPECT_EQ(flags, std::vector<int>(8, 0));
}

TEST(AssociationListRules, AListWithoutCheckBoxesChoosesNothing) {
    const int noStateImages[] = {0, 0, 0, 2};
    std::vector<int> flags(4, 1);
    EXPECT_EQ(CollectChosenRows(noStateImages, 4, false, flags.data(), 4), 0);
    EXPECT_EQ(flags, std::vector<int>(4, 0));
}
}  // namespace
