// The version arithmetic as the 32-bit Windows build computes it (x87 registers
// carry more than double precision unless the product is rounded).
#include "setup/icon_library_rule.h"

#include <gtest/gtest.h>

namespace {
TEST(IconLibraryRuleOn32Bit, VersionValuesAreRoundedToDoublePrecision) {
    EXPECT_EQ(VersionValue("4.30"), 430);
    EXPECT_EQ(VersionValue("4.31"), 430);
    EXPECT_EQ(VersionValue("4.25"), 425);
    EXPECT_TRUE(MayReplaceIconLibrary("4.30", "Tobar Velinek", kReplaceableIconLibrarySize));
    EXPECT_FALSE(MayReplaceIconLibrary("4.30", "Tobar Velinek", kReplaceableIconLibrarySize + 1));
}
}  // namespace
