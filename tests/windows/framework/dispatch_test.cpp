// Message maps, reflection and the handle map, in a modeless test dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/static_control.h"
#include "tests/windows/framework/framework_test_ids.h"
#include "tests/windows/framework/ui_pump.h"

namespace {
constexpr COLORREF kChildTextColor = RGB(1, 2, 3);

// A static that answers timers, its own click notification and the colour query.
class CountingStatic : public CStatic {
    DECLARE_DYNAMIC(CountingStatic)

  public:
    std::vector<UINT_PTR> timers;
    int clicks = 0;
    int colourQueries = 0;
    int presubclassCalls = 0;
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));

  protected:
    void PreSubclassWindow() override { ++presubclassCalls; }
    void OnTimer(UINT_PTR id) { timers.push_back(id); }
    void OnClicked() { ++clicks; }
    HBRUSH CtlColor(CDC* dc, UINT kind) {
        ++colourQueries;
        EXPECT_EQ(kind, static_cast<UINT>(CTLCOLOR_STATIC));
        dc->SetTextColor(kChildTextColor);
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CountingStatic, CStatic)

// clang-format off
BEGIN_MESSAGE_MAP(CountingStatic, CStatic)
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()
// clang-format on

// Adds mouse moves of its own; everything else comes from CountingStatic's map.
class DerivedStatic : public CountingStatic {
  public:
    std::vector<CPoint> moves;

  protected:
    void OnMouseMove(UINT flags, CPoint point) {
        moves.push_back(point);
        CountingStatic::OnMouseMove(flags, point);
    }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(DerivedStatic, CountingStatic)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()
// clang-format on

class DispatchDialog : public CDialog {
  public:
    DispatchDialog() = default;
    std::vector<std::string> events;
    DerivedStatic reflecting;
    CountingStatic noBrush;

  protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_REFLECTING, reflecting);
        DDX_Control(dx, IDC_NO_BRUSH, noBrush);
    }
    void OnPress() { events.push_back("press"); }
    void OnReflectingClickedAtParent() { events.push_back("parent saw reflecting"); }
    void OnOrphanClicked() { events.push_back("orphan"); }
    void OnNoBrushClicked() { events.push_back("parent saw no-brush"); }
    LRESULT OnCustom(WPARAM wParam, LPARAM lParam) {
        events.push_back("custom " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 77;
    }
    void OnSysCommand(UINT id, LPARAM) { events.push_back("syscommand " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(DispatchDialog, CDialog)
    ON_BN_CLICKED(IDC_PRESS, OnPress)
    ON_CONTROL(STN_CLICKED, IDC_REFLECTING, OnReflectingClickedAtParent)
    ON_CONTROL(STN_CLICKED, IDC_ORPHAN, OnOrphanClicked)
    ON_CONTROL(STN_CLICKED, IDC_NO_BRUSH, OnNoBrushClicked)
    ON_MESSAGE(WM_APP + 1, OnCustom)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()
// clang-format on

// Clicks a static with the mouse messages it turns into STN_CLICKED.
void ClickStatic(HWND control) {
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    PumpMessagesFor(20);
}

class DispatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_DISPATCH));
        ASSERT_NE(dialog.m_hWnd, nullptr);
    }
    HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
    DispatchDialog dialog;
};

TEST_F(DispatchTest, ClassMapThenBaseMapThenOriginalProcedure) {
    HWND item = Item(IDC_REFLECTING);
    SendMessageA(item, WM_MOUSEMOVE, 0, MAKELPARAM(5, 65535));  // y -1: coordinates are signed
    ASSERT_EQ(dialog.reflecting.moves.size(), 1u);
    EXPECT_EQ(dialog.reflecting.moves[0].x, 5);
    EXPECT_EQ(dialog.reflecting.moves[0].y, -1);

    SendMessageA(item, WM_TIMER, 7, 0);  // only the base class maps timers
    EXPECT_EQ(dialog.reflecting.timers, std::vector<UINT_PTR>{7});

    // Neither map has WM_SETTEXT or WM_GETTEXT: the static's own procedure answers them.
    SendMessageA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Changed"));
    char text[32] = "";
    EXPECT_EQ(SendMessageA(item, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 7);
    EXPECT_STREQ(text, "Changed");

    // A message handler's result is the window's answer.
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, WM_APP + 1, 3, 4), 77);
    // The dialog's own system commands reach its map.
    SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, 0xF0F0, 0);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"custom 3 4", "syscommand 61680"}));
}

TEST_F(DispatchTest, ClicksGoToTheChildWithAHandlerElseToTheParent) {
    ClickStatic(Item(IDC_REFLECTING));
    EXPECT_EQ(dialog.reflecting.clicks, 1);
    ClickStatic(Item(IDC_ORPHAN));  // no object: the parent's entry runs
    SendMessageA(Item(IDC_PRESS), BM_CLICK, 0, 0);
    PumpMessagesFor(20);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"orphan", "press"}));
    // A command of another notification code matches no entry.
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PRESS, BN_SETFOCUS),
                 reinterpret_cast<LPARAM>(Item(IDC_PRESS)));
    EXPECT_EQ(dialog.events.size(), 2u);
}

TEST_F(DispatchTest, ColourQueryIsAnsweredByTheChildUnlessItGivesNoBrush) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(9, 9, 9));
    LRESULT brush = SendMessageA(dialog.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(Item(IDC_REFLECTING)));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), dialog.reflecting.brush);
    EXPECT_EQ(GetTextColor(dc), kChildTextColor);

    // A child that gives no brush leaves the query to the dialog's default answer.
    SetTextColor(dc, RGB(9, 9, 9));
    dialog.noBrush.brush = nullptr;
    LRESULT fallback = SendMessageA(dialog.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(Item(IDC_NO_BRUSH)));
    EXPECT_EQ(dialog.noBrush.colourQueries, 1);
    EXPECT_NE(fallback, 0);
    EXPECT_NE(reinterpret_cast<HBRUSH>(fallback), dialog.reflecting.brush);
    DeleteDC(dc);

    // Its click still goes to the child, which handles STN_CLICKED.
    ClickStatic(Item(IDC_NO_BRUSH));
    EXPECT_EQ(dialog.noBrush.clicks, 1);
    EXPECT_TRUE(dialog.events.empty());
}

TEST_F(DispatchTest, HandleMapFollowsAttachAndDestruction) {
    HWND item = Item(IDC_PLAIN);
    LONG_PTR original = GetWindowLongPtrA(item, GWLP_WNDPROC);
    {
        CountingStatic plain;
        ASSERT_TRUE(plain.SubclassWindow(item));
        EXPECT_EQ(CWnd::FromHandlePermanent(item), &plain);
        EXPECT_NE(GetWindowLongPtrA(item, GWLP_WNDPROC), original);
        CountingStatic second;
        EXPECT_FALSE(second.SubclassWindow(item));             // one object per window
        EXPECT_FALSE(plain.SubclassWindow(Item(IDC_ORPHAN)));  // one window per object
        EXPECT_EQ(plain.presubclassCalls, 1);
    }
    // The object went first: the window has its own procedure back and still works.
    EXPECT_EQ(CWnd::FromHandlePermanent(item), nullptr);
    EXPECT_EQ(GetWindowLongPtrA(item, GWLP_WNDPROC), original);
    char text[32] = "";
    GetWindowTextA(item, text, sizeof text);
    EXPECT_STREQ(text, "Plain text");

    // A window that is not ours is reached through a wrapper that is not in the map.
    CWnd* button = dialog.GetDlgItem(IDC_PRESS);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_hWnd, Item(IDC_PRESS));
    EXPECT_EQ(dialog.GetDlgItem(IDC_PRESS), button);
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_PRESS)), nullptr);
    button->SetWindowText("&Beenden");
    GetWindowTextA(Item(IDC_PRESS), text, sizeof text);
    EXPECT_STREQ(text, "&Beenden");
    EXPECT_EQ(dialog.GetDlgItem(9999), nullptr);

    // The data exchange binds once; later exchanges leave the binding alone.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.reflecting.presubclassCalls, 1);

    // Destroying the dialog unbinds every object whose window went with it.
    HWND dialogHandle = dialog.m_hWnd;
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.reflecting.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(dialogHandle), nullptr);
}

TEST(RuntimeClass, NamesAndDerivation) {
    DerivedStatic derived;  // no run-time class of its own: it reports its nearest dynamic base
    EXPECT_STREQ(derived.GetRuntimeClass()->m_lpszClassName, "CountingStatic");
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CStatic)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CDialog)));
    CDialog dialog;
    EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CDialog");
    EXPECT_FALSE(dialog.IsKindOf(RUNTIME_CLASS(CStatic)));
}

class ClosingDialog : public CDialog {
  public:
    ClosingDialog() : CDialog(IDD_DISPATCH) {}

  protected:
    BOOL OnInitDialog() override {
        SetTimer(1, 50);
        return CDialog::OnInitDialog();
    }
    void OnTimer(UINT_PTR) {
        KillTimer(1);
        EndDialog(42);
    }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(ClosingDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

TEST(ModalDialog, RunsUntilEndDialogAndReturnsItsValue) {
    ClosingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}
}  // namespace
