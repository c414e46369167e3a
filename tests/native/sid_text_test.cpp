#include "common/sid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SidText, FormatsTheBinaryForm) {
    // S-1-5-21-1004336348-1177238915-682003330-1001, sub authorities little-endian.
    std::vector<unsigned char> user = {1,    5,    0,    0,    0,    0,    0,    5,    21,   0,
                                       0,    0,    0xDC, 0xF4, 0xDC, 0x3B, 0x83, 0x3D, 0x2B, 0x46,
                                       0x82, 0x8B, 0xA6, 0x28, 0xE9, 0x03, 0,    0};
    EXPECT_EQ(SidText(user), "S-1-5-21-1004336348-1177238915-682003330-1001");
    EXPECT_EQ(SidText({1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}), "S-1-5-18");
    EXPECT_EQ(SidText({1, 2, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}), "") << "count larger than bytes";
    EXPECT_EQ(SidText({2, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}), "") << "unknown revision";
    EXPECT_EQ(SidText({}), "");
}

TEST(SidText, AcceptsOnlyTheTextForm) {
    struct Case {
        const char* text;
        bool sid;
    };
    const Case cases[] = {
        {"S-1-5-21-1004336348-1177238915-682003330-1001", true},
        {"S-1-5-18", true},
        {"S-1-5-21-0-0-0-1000", true},
        {"S-1-5", false},
        {"S-1-5-", false},
        {"S-1-5-21--1", false},
        {"S-1-5-4294967296", false},
        {"S-1-5-021", false},
        {"s-1-5-18", false},
        {"S-1-5-18\\Software", false},
        {"S-1-5-18 ", false},
        {"S-1-5-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15", true},
        {"S-1-5-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16", false},
        {"..\\S-1-5-18", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSidText(c.text), c.sid) << c.text;
}
