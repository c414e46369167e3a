#include "wizard/browse_folder_rule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/install_options.h"

namespace {
TEST(BrowseFolderRule, AppendsAFolderOfItsOwnUnlessTheChoiceIsOne) {
    struct Case {
        std::string chosen, result;
    } cases[] = {
        {"C:\\", "C:\\Fotoquill\\"},
        {"C:", "C:\\Fotoquill\\"},  // completed to a root first
        {"D:\\Apps", "D:\\Apps\\Fotoquill\\"},
        {"D:\\Apps\\", "D:\\Apps\\Fotoquill\\"},
        {"D:\\Apps\\FOTOQUILL\\", "D:\\Apps\\FOTOQUILL\\"},
        {"D:\\Apps\\fotoquill", "D:\\Apps\\fotoquill\\"},
        {"D:\\Fotoquill2\\", "D:\\Fotoquill2\\Fotoquill\\"},
        {"\\\\server\\share\\", "\\\\server\\share\\Fotoquill\\"},
        {"\\Daten\\", "\\Daten\\"},  // a folder name opened by the very first character gets nothing
    };
    for (const Case& c : cases) {
        char folder[kFolderTextSize];
        std::strcpy(folder, c.chosen.c_str());
        EXPECT_TRUE(CompleteBrowsedFolder(folder)) << c.chosen;
        EXPECT_EQ(std::string(folder), c.result) << c.chosen;
    }
}

TEST(BrowseFolderRule, LeavesTheTextUnchangedWhenTheResultWouldNotFit) {
    for (std::size_t length : {249u, 250u, 258u, 259u}) {
        std::string chosen = "C:\\" + std::string(length - 3, 'a');
        char folder[kFolderTextSize];
        std::strcpy(folder, chosen.c_str());
        bool fits = chosen.size() + 1 + 10 <= 259;
        EXPECT_EQ(CompleteBrowsedFolder(folder), fits) << length;
        if (!fits) EXPECT_EQ(std::string(folder), chosen) << length;
        EXPECT_LE(std::strlen(folder), 259u);
    }
}
}  // namespace
