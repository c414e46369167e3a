#include "common/text_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

// Every row is checked against the C library, which our formatting replaces.
#define EXPECT_LIKE_SNPRINTF(...)                                            \
    do {                                                                     \
        char ours[64];                                                       \
        char theirs[64];                                                     \
        int ourLength = FormatText(ours, sizeof ours, __VA_ARGS__);          \
        int theirLength = std::snprintf(theirs, sizeof theirs, __VA_ARGS__); \
        EXPECT_STREQ(ours, theirs) << #__VA_ARGS__;                          \
        EXPECT_EQ(ourLength, theirLength) << #__VA_ARGS__;                   \
    } while (false)

TEST(TextFormat, MatchesTheCLibraryForTheConversionsWeUse) {
    EXPECT_LIKE_SNPRINTF("plain %% text");
    EXPECT_LIKE_SNPRINTF("%s: %s", "Warnung", "");
    EXPECT_LIKE_SNPRINTF("[%5s|%-5s|%2s]", "ab", "ab", "abcdef");
    EXPECT_LIKE_SNPRINTF("%d %d %d %i", 0, -1, INT_MAX, INT_MIN);
    EXPECT_LIKE_SNPRINTF("%u %u", 0u, UINT_MAX);
    EXPECT_LIKE_SNPRINTF("%x %X %08lX %08lx", 0xABCu, 0xABCu, 0x1A2BUL, 0xFFFFFFFFUL);
    EXPECT_LIKE_SNPRINTF("%llu\t%016llx", 18446744073709551615ULL, 0x12345678ULL);
    EXPECT_LIKE_SNPRINTF("%lld %ld", LLONG_MIN, -7L);
    EXPECT_LIKE_SNPRINTF("[%05d|%-4d|%3d|%02X]", -42, 7, 12345, 0xFu);
    EXPECT_LIKE_SNPRINTF("\\x%02X%c", 0x7Fu, 'z');
    EXPECT_LIKE_SNPRINTF("%d.%d%d", 65535, 65535, 65535);
}

TEST(TextFormat, CutsAtTheBufferAndReportsTheWholeLength) {
    char out[8];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(FormatText(out, 5, "%s-%d", "abc", 123), 7);
    EXPECT_STREQ(out, "abc-");
    EXPECT_EQ(out[5], '#');  // nothing written past the given size

    EXPECT_EQ(FormatText(out, 0, "%s", "abc"), 3);
    EXPECT_EQ(out[0], 'a');  // size 0 writes nothing at all
    EXPECT_EQ(FormatText(out, 1, "%d", 5), 1);
    EXPECT_STREQ(out, "");
}

TEST(TextFormat, RefusesConversionsItDoesNotKnow) {
    char out[16];
    // Built at run time so that the compiler's format check lets it through.
    std::string format = "ab%";
    format += "fcd";
    EXPECT_EQ(FormatText(out, sizeof out, format.c_str(), 1.5), -1);
    EXPECT_STREQ(out, "ab");
    std::string dangling = "x%";
    EXPECT_EQ(FormatText(out, sizeof out, dangling.c_str(), 0), -1);
    EXPECT_STREQ(out, "x");
}
