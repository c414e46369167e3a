// Ownership rules of the GDI wrappers and the device-context state calls.
#include <gtest/gtest.h>

#include "framework/dc.h"
#include "framework/gdi_object.h"

namespace {
TEST(GdiObjects, OwnTheirHandleUntilDetached) {
    LOGFONTA description = {};
    description.lfHeight = -17;
    description.lfWeight = FW_BOLD;
    lstrcpynA(description.lfFaceName, "Arial", LF_FACESIZE);
    HGDIOBJ deleted = nullptr;
    HGDIOBJ kept = nullptr;
    {
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&description));
        LOGFONTA back = {};
        ASSERT_TRUE(font.GetLogFont(&back));
        EXPECT_EQ(back.lfHeight, -17);
        EXPECT_EQ(back.lfWeight, FW_BOLD);
        EXPECT_STREQ(back.lfFaceName, "Arial");
        EXPECT_FALSE(font.CreateFontIndirect(&description));  // already holds one
        deleted = font.GetSafeHandle();

        CBrush brush(RGB(10, 20, 30));
        LOGBRUSH brushDescription = {};
        ASSERT_EQ(brush.GetObject(sizeof brushDescription, &brushDescription),
                  static_cast<int>(sizeof brushDescription));
        EXPECT_EQ(brushDescription.lbColor, RGB(10, 20, 30));
        kept = brush.Detach();
        EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    }
    EXPECT_EQ(GetObjectType(deleted), 0u);  // deleted with its owner
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BRUSH));
    CBrush adopter;
    EXPECT_FALSE(adopter.Attach(nullptr));
    EXPECT_TRUE(adopter.Attach(kept));
    EXPECT_TRUE(adopter.DeleteObject());
    EXPECT_EQ(GetObjectType(kept), 0u);
    EXPECT_FALSE(adopter.DeleteObject());
}

TEST(DeviceContext, SaveAndRestoreBringBackColoursModeAndFont) {
    HDC memory = CreateCompatibleDC(nullptr);
    CDC dc(memory);
    LOGFONTA description = {};
    description.lfHeight = -30;
    CFont big;
    ASSERT_TRUE(big.CreateFontIndirect(&description));
    HGDIOBJ originalFont = GetCurrentObject(memory, OBJ_FONT);
    CSize before = dc.GetTextExtent("Wxy", 3);
    int mode = GetBkMode(memory);
    COLORREF text = GetTextColor(memory);

    int saved = dc.SaveDC();
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 255, 0));
    dc.SetBkMode(mode == OPAQUE ? TRANSPARENT : OPAQUE);
    EXPECT_EQ(dc.SelectObject(&big), originalFont);
    CSize larger = dc.GetTextExtent("Wxy", 3);
    EXPECT_GT(larger.cy, before.cy);
    EXPECT_LT(dc.GetTextExtent("Wxy", 1).cx, larger.cx);  // only the given length is measured
    dc.RestoreDC(saved);

    EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), originalFont);
    EXPECT_EQ(GetBkMode(memory), mode);
    EXPECT_EQ(GetTextColor(memory), text);
    EXPECT_NE(GetBkColor(memory), RGB(0, 255, 0));
    DeleteDC(memory);
}
}  // namespace
