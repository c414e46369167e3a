#include "common/decimal_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {
// The same double bit for bit, or a message naming the text.
::testing::AssertionResult SameAsStrtod(const char* text) {
    double ours = DecimalValue(text);
    double theirs = std::strtod(text, nullptr);
    if (std::memcmp(&ours, &theirs, sizeof ours) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << ": " << ours << " vs " << theirs;
}
}  // namespace

// The version texts are "%d.%d%d" of three 16-bit numbers: a sweep over the small
// ones, the edges and random ones, against the C library's conversion.
TEST(DecimalNumber, GivesStrtodsDoubleForEveryVersionTextShape) {
    const unsigned majors[] = {0, 1, 4, 9, 10, 99, 100, 4096, 21474, 65535};
    const unsigned edges[] = {0, 1, 9, 10, 99, 100, 999, 1000, 9999, 10000, 32767, 65534, 65535};
    char text[32];
    int failures = 0;
    auto check = [&](unsigned a, unsigned b, unsigned c) {
        std::snprintf(text, sizeof text, "%u.%u%u", a, b, c);
        if (failures < 10 && !SameAsStrtod(text)) {
            ADD_FAILURE() << SameAsStrtod(text).message();
            ++failures;
        }
    };
    for (unsigned a : majors) {
        for (unsigned b = 0; b < 1000; ++b) {
            for (unsigned c = 0; c < 100; ++c) check(a, b, c);
            for (unsigned c : edges) check(a, b, c);
        }
        for (unsigned b : edges)
            for (unsigned c : edges) check(a, b, c);
    }
    std::mt19937 random(4242);
    for (int i = 0; i < 200000; ++i) check(random() & 0xFFFF, random() & 0xFFFF, random() & 0xFFFF);
}

TEST(DecimalNumber, OtherShapes) {
    const char* texts[] = {"",
                           "abc",
                           ".",
                           ".5",
                           "4.",
                           "0.1",
                           "7",
                           "4.30x",
                           "0000004.30",
                           "0.000000000000000001",
                           "1844674407370955161",
                           "9007199254740993",
                           "123456789012345678.9"};
    for (const char* text : texts) EXPECT_TRUE(SameAsStrtod(text));
    // Past nineteen digits the integer part is only scaled.
    EXPECT_NEAR(DecimalValue("12345678901234567890123"), 1.2345678901234567e22, 1e8);
}
