// The banner static in a test dialog: the fonts it builds, and the pixels it paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/banner_static.h"
#include "framework/dialog.h"
#include "tests/windows/controls/control_probe.h"
#include "tests/windows/controls/controls_test_ids.h"
#include "tests/windows/framework/ui_pump.h"

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

LOGFONTA Describe(HFONT font) {
    LOGFONTA description = {};
    if (font != nullptr) GetObjectA(font, sizeof description, &description);
    return description;
}

class BannerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_CONTROLS));
        PumpMessagesFor(30);
    }
    HWND Item(int id) const { return GetDlgItem(dialog.m_hWnd, id); }
    // Styles the banner as the install notice is styled, then lets it paint.
    static void StyleAsNotice(CBannerStatic& banner) {
        banner.SetTextColor(kRed, FALSE);
        banner.SetBold(TRUE, TRUE);
        banner.SetFontFace("Arial", 18, TRUE);
        PumpMessagesFor(30);
    }
    CDialog dialog;
};

TEST_F(BannerTest, FontFollowsBoldAndFaceInTheOrderGiven) {
    const LOGFONTA window = WindowFont(Item(IDC_BANNER_CENTRED));
    ASSERT_NE(window.lfFaceName[0], '\0');
    const std::string longFace(40, 'F');

    struct FontCase {
        const char* name;
        std::function<void(CBannerStatic&)> apply;
        std::string face;
        LONG height;
        LONG weight;
        BYTE quality;
        bool restFromWindow;  // width, italics, character set as the window font has them
    };
    const FontCase cases[] = {
        {"attached", [](CBannerStatic&) {}, window.lfFaceName, window.lfHeight, window.lfWeight,
         window.lfQuality, true},
        {"bold, then face",
         [](CBannerStatic& b) {
             b.SetBold(TRUE, FALSE);
             b.SetFontFace("Arial", 18, FALSE);
         },
         "Arial", 18, FW_BOLD, ANTIALIASED_QUALITY, false},
        // SetBold starts again from the window's font: the face chosen before is lost.
        {"face, then bold",
         [](CBannerStatic& b) {
             b.SetFontFace("Arial", 18, FALSE);
             b.SetBold(TRUE, FALSE);
         },
         window.lfFaceName, window.lfHeight, FW_BOLD, window.lfQuality, true},
        {"face without bold", [](CBannerStatic& b) { b.SetFontFace("Arial", 18, FALSE); }, "Arial",
         18, FW_NORMAL, ANTIALIASED_QUALITY, false},
        {"no face keeps the window's face",
         [](CBannerStatic& b) {
             b.SetBold(TRUE, FALSE);
             b.SetFontFace(nullptr, 24, FALSE);
         },
         window.lfFaceName, 24, FW_BOLD, ANTIALIASED_QUALITY, true},
        {"bold off again",
         [](CBannerStatic& b) {
             b.SetBold(TRUE, FALSE);
             b.SetBold(FALSE, FALSE);
         },
         window.lfFaceName, window.lfHeight, FW_NORMAL, window.lfQuality, true},
        {"long face is cut to 31 characters",
         [&](CBannerStatic& b) { b.SetFontFace(longFace.c_str(), 12, FALSE); },
         longFace.substr(0, 31), 12, FW_NORMAL, ANTIALIASED_QUALITY, false},
    };
    for (const FontCase& c : cases) {
        CBannerStatic banner;
        ASSERT_TRUE(banner.SubclassWindow(Item(IDC_BANNER_CENTRED))) << c.name;
        c.apply(banner);
        LOGFONTA font = Describe(banner.GetDrawingFont());
        EXPECT_EQ(font.lfFaceName, c.face) << c.name;
        EXPECT_EQ(font.lfHeight, c.height) << c.name;
        EXPECT_EQ(font.lfWeight, c.weight) << c.name;
        EXPECT_EQ(font.lfQuality, c.quality) << c.name;
        EXPECT_EQ(font.lfCharSet, c.restFromWindow ? window.lfCharSet : 0) << c.name;
        EXPECT_EQ(font.lfItalic, c.restFromWindow ? window.lfItalic : 0) << c.name;
        EXPECT_EQ(font.lfWidth, c.restFromWindow ? window.lfWidth : 0) << c.name;
        // The item keeps the dialog's font; only the banner's drawing font changes.
        EXPECT_EQ(WindowFont(Item(IDC_BANNER_CENTRED)).lfHeight, window.lfHeight) << c.name;
    }

    // Without a window there is no font to start from: the flag is kept, no font is made.
    CBannerStatic detached;
    detached.SetBold(TRUE, TRUE);
    detached.SetFontFace(nullptr, 20, TRUE);
    EXPECT_TRUE(detached.IsBold());
    EXPECT_EQ(detached.GetDrawingFont(), nullptr);
}

TEST_F(BannerTest, PaintsRedTextOnTheButtonFaceCentredBothWays) {
    CBannerStatic banner;
    HWND item = Item(IDC_BANNER_CENTRED);
    ASSERT_TRUE(banner.SubclassWindow(item));
    StyleAsNotice(banner);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    Capture picture(item);
    EXPECT_EQ(picture.At(0, 0), face);
    EXPECT_EQ(picture.At(picture.width() - 1, picture.height() - 1), face);
    EXPECT_GT(picture.Count(kRed), 50);
    RECT text = picture.BoundsOfAllBut(face);
    ASSERT_LT(text.left, text.right);
    // One line, centred both ways (within a pixel or two of rounding and glyph bearings).
    EXPECT_NEAR(text.left, picture.width() - text.right, 3);
    EXPECT_NEAR(text.top, picture.height() - text.bottom, 3);
    EXPECT_LT(text.bottom - text.top, 2 * 18);
}

TEST_F(BannerTest, WithoutVerticalCentringTheTextWrapsFromTheTop) {
    CBannerStatic wrapped;
    ASSERT_TRUE(wrapped.SubclassWindow(Item(IDC_BANNER_WRAPPED)));
    StyleAsNotice(wrapped);
    CBannerStatic right;
    ASSERT_TRUE(right.SubclassWindow(Item(IDC_BANNER_RIGHT)));
    StyleAsNotice(right);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    Capture words(Item(IDC_BANNER_WRAPPED));
    RECT lines = words.BoundsOfAllBut(face);
    EXPECT_LE(lines.top, 4);
    EXPECT_LE(lines.left, 3);
    EXPECT_GT(lines.bottom - lines.top, 2 * 18);  // more than one line of height 18

    Capture aligned(Item(IDC_BANNER_RIGHT));
    RECT line = aligned.BoundsOfAllBut(face);
    EXPECT_LE(line.top, 4);
    EXPECT_GE(line.right, aligned.width() - 3);
    EXPECT_GT(line.left, aligned.width() / 2);
}

TEST_F(BannerTest, NewTextColourShowsFromTheNextPaintWhenNotRedrawn) {
    CBannerStatic banner;
    HWND item = Item(IDC_BANNER_CENTRED);
    ASSERT_TRUE(banner.SubclassWindow(item));
    StyleAsNotice(banner);
    banner.SetTextColor(kBlue, FALSE);
    EXPECT_FALSE(HasPendingPaint(item));
    Capture before(item);
    EXPECT_GT(before.Count(kRed), 50);
    EXPECT_EQ(before.Count(kBlue), 0);

    banner.SetTextColor(kBlue, TRUE);
    Capture after(item);
    EXPECT_EQ(after.Count(kRed), 0);
    EXPECT_GT(after.Count(kBlue), 50);
}

TEST_F(BannerTest, ColoursAreTheSystemColoursOfConstructionTime) {
    const int elements[] = {COLOR_BTNFACE};
    const COLORREF original[] = {GetSysColor(COLOR_BTNFACE)};
    CBannerStatic older;
    EXPECT_EQ(older.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(older.GetBackColor(), original[0]);

    const COLORREF changed[] = {RGB(10, 120, 30)};
    ASSERT_TRUE(SetSysColors(1, elements, changed));
    CBannerStatic newer;
    ASSERT_TRUE(older.SubclassWindow(Item(IDC_BANNER_CENTRED)));
    older.RedrawWindow();
    Capture picture(Item(IDC_BANNER_CENTRED));
    SetSysColors(1, elements, original);

    EXPECT_EQ(newer.GetBackColor(), changed[0]);
    EXPECT_EQ(older.GetBackColor(), original[0]);
    EXPECT_EQ(picture.At(0, 0), original[0]);  // painted with the colour it was made with
}
}  // namespace
