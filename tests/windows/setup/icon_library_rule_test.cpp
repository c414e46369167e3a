// The version arithmetic as the 32-bit Windows build computes it (x87 registers
// carry more than double precision unless the product is rounded).
#include "setup/icon_library_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
TEST(IconLibraryRuleOn32Bit, VersionValuesAreRoundedToDoublePrecision) {
    EXPECT_EQ(VersionValue("4.30"), 430);
    EXPECT_EQ(VersionValue("4.31"), 430);
    EXPECT_EQ(VersionValue("4.25"), 425);
    EXPECT_TRUE(MayReplaceIconLibrary("4.30", "Tobar Velinek", kReplaceableIconLibrarySize));
    EXPECT_FALSE(MayReplaceIconLibrary("4.30", "Tobar Velinek", kReplaceableIconLibrarySize + 1));
}

// The value as the C library's conversion gave it, on the same x87 arithmetic.
int ValueThroughStrtod(const char* text) {
    volatile double value = std::strtod(text, nullptr) * 100;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<int>(value);
}

// Every text the version reader forms is "%u.%u%u" of three 16-bit numbers.
TEST(IconLibraryRuleOn32Bit, VersionValuesAsTheCLibraryGaveThemOverASweep) {
    std::mt19937 random(4230);
    char text[32];
    int failures = 0;
    for (int i = 0; i < 300000 && failures < 10; ++i) {
        unsigned a = i < 100000 ? i % 10 : random() & 0xFFFF;
        unsigned b = i < 100000 ? i / 100 % 1000 : random() & 0xFFFF;
        unsigned c = i < 100000 ? i % 100 : random() & 0xFFFF;
        std::snprintf(text, sizeof text, "%u.%u%u", a, b, c);
        if (VersionValue(text) != ValueThroughStrtod(text)) {
            ADD_FAILURE() << text << ": " << VersionValue(text) << " vs "
                          << ValueThroughStrtod(text);
            ++failures;
        }
    }
}
}  // namespace
