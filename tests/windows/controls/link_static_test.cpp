// The hyperlink static in a test dialog: attach rules, fonts, colours, fitting,
// hover through real mouse-move and timer messages, clicks and the cursor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/link_static.h"
#include "framework/dialog.h"
#include "tests/windows/controls/control_probe.h"
#include "tests/windows/controls/controls_test_ids.h"
#include "tests/windows/framework/ui_pump.h"

namespace {
constexpr COLORREF kUnvisited = RGB(0, 0, 238);
constexpr COLORREF kVisited = RGB(85, 26, 139);
constexpr COLORREF kHover = RGB(255, 0, 0);
constexpr UINT_PTR kHoverTimer = 100;

class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_CONTROLS));
        PumpMessagesFor(30);
    }
    HWND Item(int id) const { return GetDlgItem(dialog.m_hWnd, id); }
    COLORREF TextColour(HWND item) const { return QueryColours(dialog.m_hWnd, item).text; }

    static void MoveCursorInto(HWND item) {
        RECT rect;
        GetWindowRect(item, &rect);
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    static void Hover(HWND item) {
        MoveCursorInto(item);
        PostMessageA(item, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
        PumpMessagesFor(30);
    }
    static bool Leave(const CLinkStatic& link) {
        SetCursorPos(1250, 1000);
        return PumpUntil([&] { return !link.IsHovering(); }, 2000);
    }

    CDialog dialog;
};

TEST_F(LinkTest, AttachSwapsTextAndTargetWhereOneIsMissing) {
    HWND withText = Item(IDC_LINK_TEXT);
    DWORD styleBefore = static_cast<DWORD>(GetWindowLongA(withText, GWL_STYLE));
    CLinkStatic textOnly;
    ASSERT_TRUE(textOnly.SubclassWindow(withText));
    EXPECT_STREQ(textOnly.GetTargetUrl(), "Fotoquill EULA");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(withText, GWL_STYLE)), styleBefore | SS_NOTIFY);

    CLinkStatic targetOnly;
    targetOnly.SetTargetUrl("http://www.example.org/eula.htm");  // no window yet: nothing fitted
    targetOnly.SetUnderlineMode(CLinkStatic::kUnderlineAlways);
    ASSERT_TRUE(targetOnly.SubclassWindow(Item(IDC_LINK_EMPTY)));
    char text[64] = "";
    GetWindowTextA(Item(IDC_LINK_EMPTY), text, sizeof text);
    EXPECT_STREQ(text, "http://www.example.org/eula.htm");
    // A mode chosen before attaching is put back to hover-only.
    EXPECT_EQ(targetOnly.GetUnderlineMode(), CLinkStatic::kUnderlineHover);
    EXPECT_FALSE(WindowFont(Item(IDC_LINK_EMPTY)).lfUnderline);

    CLinkStatic both;
    both.SetTargetUrl("http://www.example.org/");
    ASSERT_TRUE(both.SubclassWindow(Item(IDC_LINK_HOVER)));
    GetWindowTextA(Item(IDC_LINK_HOVER), text, sizeof text);
    EXPECT_STREQ(text, "Hover over me");
    EXPECT_STREQ(both.GetTargetUrl(), "http://www.example.org/");
    // The target changes, the text does not.
    both.SetTargetUrl("http://www.example.org/other");
    GetWindowTextA(Item(IDC_LINK_HOVER), text, sizeof text);
    EXPECT_STREQ(text, "Hover over me");
}

TEST_F(LinkTest, UnderlineFollowsTheModeAndTheHover) {
    HWND item = Item(IDC_LINK_HOVER);
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(item));
    EXPECT_FALSE(WindowFont(item).lfUnderline);

    // A new mode repaints, the same mode again does not.
    UpdateWindow(item);
    link.SetUnderlineMode(CLinkStatic::kUnderlineNever);
    EXPECT_TRUE(HasPendingPaint(item));
    UpdateWindow(item);
    link.SetUnderlineMode(CLinkStatic::kUnderlineNever);
    EXPECT_FALSE(HasPendingPaint(item));

    struct ModeCase {
        int mode;
        bool idle;
        bool hovering;
        bool afterLeave;
    };
    const ModeCase cases[] = {
        {CLinkStatic::kUnderlineAlways, true, true, true},
        {CLinkStatic::kUnderlineNever, false, false, false},
        {CLinkStatic::kUnderlineHover, false, true, false},
    };
    for (const ModeCase& c : cases) {
        link.SetUnderlineMode(c.mode);
        EXPECT_EQ(WindowFont(item).lfUnderline != 0, c.idle) << "mode " << c.mode;
        Hover(item);
        ASSERT_TRUE(link.IsHovering());
        EXPECT_EQ(WindowFont(item).lfUnderline != 0, c.hovering) << "mode " << c.mode;
        EXPECT_EQ(TextColour(item), kHover);
        ASSERT_TRUE(Leave(link)) << "mode " << c.mode;
        EXPECT_EQ(WindowFont(item).lfUnderline != 0, c.afterLeave) << "mode " << c.mode;
    }
    // Both fonts are the dialog's font apart from the underline.
    LOGFONTA plain = WindowFont(item);
    link.SetUnderlineMode(CLinkStatic::kUnderlineAlways);
    LOGFONTA underlined = WindowFont(item);
    EXPECT_STREQ(underlined.lfFaceName, plain.lfFaceName);
    EXPECT_EQ(underlined.lfHeight, plain.lfHeight);
    EXPECT_EQ(underlined.lfWeight, plain.lfWeight);
}

TEST_F(LinkTest, HoverLastsWhileTicksFindTheCursorInside) {
    HWND item = Item(IDC_LINK_HOVER);
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(item));
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(TextColour(item), kUnvisited);

    Hover(item);
    EXPECT_TRUE(link.IsHovering());
    EXPECT_TRUE(WindowFont(item).lfUnderline);
    PumpMessagesFor(350);  // several 100 ms ticks with the cursor over the item
    EXPECT_TRUE(link.IsHovering());

    ASSERT_TRUE(Leave(link));
    EXPECT_EQ(TextColour(item), kUnvisited);
    EXPECT_FALSE(WindowFont(item).lfUnderline);
    EXPECT_FALSE(KillTimer(item, kHoverTimer));  // the control stopped its timer itself

    // A later move starts the hover again.
    Hover(item);
    EXPECT_TRUE(link.IsHovering());
    ASSERT_TRUE(Leave(link));
}

TEST_F(LinkTest, ColourQueryAnswersByStateWithoutABackground) {
    HWND item = Item(IDC_LINK_TEXT);
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(item));
    ColourAnswer answer = QueryColours(dialog.m_hWnd, item);
    EXPECT_EQ(answer.text, kUnvisited);
    EXPECT_EQ(answer.backgroundMode, TRANSPARENT);
    EXPECT_EQ(answer.brush, GetStockObject(NULL_BRUSH));

    UpdateWindow(item);
    link.SetVisited(TRUE);
    EXPECT_TRUE(HasPendingPaint(item));
    EXPECT_EQ(TextColour(item), kVisited);
    Hover(item);
    EXPECT_EQ(TextColour(item), kHover);  // hover wins over visited
    link.SetVisited(FALSE);
    EXPECT_EQ(TextColour(item), kHover);
    ASSERT_TRUE(Leave(link));
    EXPECT_EQ(TextColour(item), kUnvisited);

    // The background is the button face colour, over the whole client area.
    RECT client;
    GetClientRect(item, &client);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, client.right, client.bottom, BLACKNESS);
    EXPECT_EQ(SendMessageA(item, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), TRUE);
    COLORREF face = GetNearestColor(memory, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetPixel(memory, 0, 0), face);
    EXPECT_EQ(GetPixel(memory, client.right - 1, client.bottom - 1), face);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// A bordered static made for one fitting case, and the text size it needs.
struct FitSubject {
    HWND item;
    SIZE text;
    int borderX;
    int borderY;
};

class FitTest : public LinkTest {
  protected:
    // Makes a static whose size differs from what its text needs by (dx, dy).
    FitSubject Make(DWORD style, const char* text, int dx, int dy) {
        HWND item = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | WS_BORDER | style,
                                    40, 120, 10, 10, dialog.m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(4000 + m_next++)),
                                    nullptr, nullptr);
        SendMessageA(item, WM_SETFONT, SendMessageA(dialog.m_hWnd, WM_GETFONT, 0, 0), FALSE);
        FitSubject subject = {item, Measure(item, text), 0, 0};
        RECT window;
        RECT client;
        GetWindowRect(item, &window);
        GetClientRect(item, &client);
        subject.borderX = (window.right - window.left) - client.right;
        subject.borderY = (window.bottom - window.top) - client.bottom;
        SetWindowPos(item, nullptr, 40, 120, subject.text.cx + subject.borderX + dx,
                     subject.text.cy + subject.borderY + dy, SWP_NOZORDER);
        return subject;
    }
    // The text extent with the underlined form of the item's font.
    static SIZE Measure(HWND item, const char* text) {
        LOGFONTA description = WindowFont(item);
        description.lfUnderline = TRUE;
        HFONT font = CreateFontIndirectA(&description);
        HDC dc = GetDC(item);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        SelectObject(dc, old);
        ReleaseDC(item, dc);
        DeleteObject(font);
        return size;
    }

  private:
    int m_next = 0;
};

TEST_F(FitTest, FitsTheWindowToItsTextByAlignment) {
    struct FitCase {
        const char* name;
        DWORD style;
        int dx;  // starting size minus needed size
        int dy;
        // Expected placement relative to the start rectangle (40, 120, w, h).
        int leftShift;
        int topShift;
        int widthOverNeeded;
        int heightOverNeeded;
    };
    const FitCase cases[] = {
        {"left, shrinking", SS_LEFT, 30, 9, 0, 0, 0, 0},
        {"left, growing", SS_LEFT, -20, -4, 0, 0, 0, 0},
        {"right keeps the right edge", SS_RIGHT, 30, 6, 30, 0, 0, 0},
        {"right, growing", SS_RIGHT, -12, 0, -12, 0, 0, 0},
        {"centred, even", SS_CENTER, 30, 0, 15, 0, 0, 0},
        {"centred shrink, odd: one pixel larger", SS_CENTER, 31, 0, 15, 0, 1, 0},
        {"centred grow, odd: one pixel smaller", SS_CENTER, -31, 0, -15, 0, -1, 0},
        {"vertically centred, odd", SS_LEFT | SS_CENTERIMAGE, 10, 9, 0, 4, 0, 1},
        {"vertically centred, growing", SS_CENTER | SS_CENTERIMAGE, 8, -6, 4, -3, 0, 0},
    };
    for (const FitCase& c : cases) {
        FitSubject s = Make(c.style, "Fotoquill EULA", c.dx, c.dy);
        RECT start = RectInParent(s.item);
        CLinkStatic link;
        ASSERT_TRUE(link.SubclassWindow(s.item)) << c.name;
        RECT fitted = RectInParent(s.item);
        int neededWidth = s.text.cx + s.borderX;
        int neededHeight = s.text.cy + s.borderY;
        EXPECT_EQ(fitted.left, start.left + c.leftShift) << c.name;
        EXPECT_EQ(fitted.top, start.top + c.topShift) << c.name;
        EXPECT_EQ(fitted.right - fitted.left, neededWidth + c.widthOverNeeded) << c.name;
        EXPECT_EQ(fitted.bottom - fitted.top, neededHeight + c.heightOverNeeded) << c.name;
        if (c.style == SS_RIGHT) {
            EXPECT_EQ(fitted.right, start.right) << c.name;
        }
    }
}

TEST_F(FitTest, NewTargetRefitsToTheCurrentText) {
    FitSubject s = Make(SS_LEFT, "short", 0, 0);
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(s.item));
    RECT before = RectInParent(s.item);
    SetWindowTextA(s.item, "a considerably longer link text");
    EXPECT_EQ(RectInParent(s.item).right, before.right);  // a new text alone changes nothing
    link.SetTargetUrl("http://www.example.org/");
    RECT after = RectInParent(s.item);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right - after.left,
              Measure(s.item, "a considerably longer link text").cx + s.borderX);
}
}  // namespace
