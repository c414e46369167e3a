#include <gtest/gtest.h>

#include "controls/banner_format.h"
#include "controls/fit_text.h"

// Found by argument lookup, so they live beside FitRect in the global namespace.
static bool operator==(const FitRect& a, const FitRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& out, const FitRect& r) {
    return out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}

namespace {
constexpr unsigned long kCenter = 0x1;
constexpr unsigned long kRight = 0x2;
constexpr unsigned long kCenterImage = 0x200;
constexpr unsigned long kNotify = 0x100;

struct FitCase {
    const char* name;
    FitRect window;
    FitRect client;
    int textWidth;
    int textHeight;
    unsigned long style;
    FitRect expected;
};

TEST(FitRectToText, PlacesTheItemByItsAlignment) {
    // A window of 100 x 20 at (10, 30) with a 2-pixel border: client 96 x 16.
    const FitRect bordered = {10, 30, 110, 50};
    const FitRect borderedClient = {12, 32, 108, 48};
    const FitRect plain = {10, 30, 110, 50};
    const FitRect plainClient = {10, 30, 110, 50};
    const FitCase cases[] = {
        {"left keeps top-left, adds borders",
         bordered,
         borderedClient,
         40,
         13,
         0,
         {10, 30, 54, 47}},
        {"left without borders", plain, plainClient, 40, 13, kNotify, {10, 30, 50, 43}},
        {"left grows", plain, plainClient, 150, 25, 0, {10, 30, 160, 55}},
        {"right keeps the right edge", bordered, borderedClient, 40, 13, kRight, {66, 30, 110, 47}},
        // Width 100, needed 44: each side moves in by 28.
        {"centred, even difference", bordered, borderedClient, 40, 13, kCenter, {38, 30, 82, 47}},
        // Needed 41: difference 59, each side moves by 29, one pixel more than needed stays.
        {"centred shrink, odd difference", plain, plainClient, 41, 13, kCenter, {39, 30, 81, 43}},
        // Needed 161: difference -61, each side moves out by 30, one pixel less than needed.
        {"centred grow, odd difference", plain, plainClient, 161, 13, kCenter, {-20, 30, 140, 43}},
        // Vertically centred: height 20, needed 13: each edge moves by 3 (one pixel more stays).
        {"vertically centred, odd", plain, plainClient, 40, 13, kCenterImage, {10, 33, 50, 47}},
        {"vertically centred grows", plain, plainClient, 40, 31, kCenterImage, {10, 25, 50, 55}},
        {"both ways centred",
         bordered,
         borderedClient,
         40,
         12,
         kCenter | kCenterImage,
         {38, 32, 82, 48}},
        // SS_CENTER wins over SS_RIGHT when both bits are set (as in SS_SIMPLE).
        {"centre bit checked first",
         plain,
         plainClient,
         40,
         13,
         kCenter | kRight,
         {40, 30, 80, 43}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FitRectToText(c.window, c.client, c.textWidth, c.textHeight, c.style), c.expected)
            << c.name;
    }
}

TEST(BannerTextFormat, FollowsTheStyleBits) {
    struct FormatCase {
        unsigned long style;
        unsigned expected;
    };
    const FormatCase cases[] = {
        {0x0, 0x10},                     // left, word break
        {kCenter, 0x11},                 // DT_CENTER | DT_WORDBREAK
        {kRight, 0x12},                  // DT_RIGHT | DT_WORDBREAK
        {kCenter | kRight, 0x11},        // centre is tested first
        {kCenterImage, 0x24},            // DT_VCENTER | DT_SINGLELINE
        {kCenter | kCenterImage, 0x25},  // one line centred both ways
        {kRight | kCenterImage, 0x26},
        {0x50000000 | kNotify | kCenter, 0x11},  // unrelated bits change nothing
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(BannerTextFormat(c.style), c.expected) << std::hex << c.style;
    }
}
}  // namespace
