// A wizard-mode sheet of three pages, driven from a second thread: every page
// override must see the sheet's active index equal to its own position.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/property_page.h"
#include "framework/property_sheet.h"
#include "tests/windows/framework/framework_test_ids.h"

namespace {
struct Event {
    std::string what;
    int page;
    int active;
};

class TrackingPage : public CPropertyPage {
  public:
    TrackingPage(UINT templateId, std::vector<Event>* log) : m_log(log) { Construct(templateId); }
    int refuseNext = 0;  // how many Next presses to refuse
    LRESULT backResult = 0;
    std::atomic<int> nextCalls{0};

  protected:
    BOOL OnInitDialog() override {
        Record("init");
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        Record(dx->m_bSaveAndValidate ? "save" : "load");
    }
    BOOL OnSetActive() override {
        Record("enter");
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override {
        Record("next");
        ++nextCalls;
        if (refuseNext > 0) {
            --refuseNext;
            return -1;
        }
        return CPropertyPage::OnWizardNext();
    }
    LRESULT OnWizardBack() override {
        Record("back");
        return backResult;
    }

  private:
    void Record(const char* what) {
        m_log->push_back({what, GetSheet()->GetPageIndex(this), GetSheet()->GetActiveIndex()});
    }
    std::vector<Event>* m_log;
};

class TestSheet : public CPropertySheet {
    DECLARE_DYNAMIC(TestSheet)

  public:
    TestSheet() : CPropertySheet("Test wizard") { m_psh.dwFlags |= PSH_WIZARD; }
    std::atomic<HWND> window{nullptr};
    std::atomic<int> cancelCommands{0};
    int swallowCancel = 0;
    std::vector<UINT> sysCommands;
    int activeAtInit = -1;

    BOOL OnInitDialog() override {
        BOOL result = CPropertySheet::OnInitDialog();
        activeAtInit = GetActiveIndex();
        GetDlgItem(IDCANCEL)->SetWindowText("&Beenden");
        window = m_hWnd;
        return result;
    }

  protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDCANCEL) {
            ++cancelCommands;
            if (swallowCancel > 0) {
                --swallowCancel;
                return TRUE;
            }
        }
        return CPropertySheet::OnCommand(wParam, lParam);
    }
    void OnSysCommand(UINT id, LPARAM lParam) {
        sysCommands.push_back(id);
        CPropertySheet::OnSysCommand(id, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(TestSheet, CPropertySheet)

// clang-format off
BEGIN_MESSAGE_MAP(TestSheet, CPropertySheet)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()
// clang-format on

// Steps of the driving thread; failures are collected, not asserted off the test's thread.
class Driver {
  public:
    explicit Driver(TestSheet& sheet) : m_sheet(sheet) {}
    std::string failures;

    HWND WaitForSheet() {
        for (int i = 0; i < 250 && m_sheet.window.load() == nullptr; ++i) Sleep(20);
        m_hwnd = m_sheet.window.load();
        if (m_hwnd == nullptr) failures += "sheet never appeared; ";
        return m_hwnd;
    }
    int CurrentIndex() {
        DWORD_PTR page = 0;
        DWORD_PTR index = static_cast<DWORD_PTR>(-1);
        SendMessageTimeoutA(m_hwnd, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_BLOCK, 2000, &page);
        SendMessageTimeoutA(m_hwnd, PSM_HWNDTOINDEX, page, 0, SMTO_BLOCK, 2000, &index);
        return static_cast<int>(index);
    }
    void ExpectIndex(int expected, const char* step) {
        for (int i = 0; i < 150 && CurrentIndex() != expected; ++i) Sleep(20);
        int actual = CurrentIndex();
        if (actual != expected) {
            failures += std::string(step) + ": page " + std::to_string(actual) + "; ";
        }
    }
    void Press(int button) {
        PostMessageA(m_hwnd, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
    }
    void ClickCancel() { PostMessageA(GetDlgItem(m_hwnd, IDCANCEL), BM_CLICK, 0, 0); }
    std::string ItemText(int id) {
        char text[64] = "";
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(GetDlgItem(m_hwnd, id), WM_GETTEXT, sizeof text,
                            reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000, &ignored);
        return text;
    }
    // Whatever happened, the modal sheet must not be left waiting: a close request,
    // repeated only when the first one has not ended the sheet within five seconds.
    void CloseUntilGone(const std::atomic<bool>& returned) {
        for (int attempt = 0; attempt < 5 && !returned; ++attempt) {
            if (attempt == 1) failures += "sheet needed forcing closed; ";
            PostMessageA(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            for (int i = 0; i < 250 && !returned; ++i) Sleep(20);
        }
    }

  private:
    TestSheet& m_sheet;
    HWND m_hwnd = nullptr;
};

std::string Sequence(const std::vector<Event>& log, const std::vector<std::string>& kinds) {
    std::string text;
    for (const Event& e : log) {
        for (const std::string& kind : kinds) {
            if (e.what == kind) text += e.what + std::to_string(e.page) + " ";
        }
    }
    return text;
}

TEST(WizardSheet, EveryPageOverrideSeesItsOwnIndexAsActive) {
    std::vector<Event> log;
    TestSheet sheet;
    TrackingPage first(IDD_PAGE_A, &log);
    TrackingPage second(IDD_PAGE_B, &log);
    TrackingPage third(IDD_PAGE_C, &log);
    second.refuseNext = 1;
    third.backResult = IDD_PAGE_A;  // a template id jumps straight to that page
    ASSERT_TRUE(sheet.AddPage(&first));
    ASSERT_TRUE(sheet.AddPage(&second));
    ASSERT_TRUE(sheet.AddPage(&third));
    EXPECT_FALSE(sheet.AddPage(&first));
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(2), &third);
    EXPECT_EQ(sheet.GetPage(3), nullptr);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);

    std::atomic<bool> returned{false};
    Driver driver(sheet);
    std::string cancelLabel;
    std::thread thread([&] {
        if (driver.WaitForSheet() == nullptr) return;
        driver.ExpectIndex(0, "start");
        cancelLabel = driver.ItemText(IDCANCEL);
        driver.Press(PSBTN_NEXT);
        driver.ExpectIndex(1, "next from 0");
        driver.Press(PSBTN_NEXT);  // refused once: the page stays
        for (int i = 0; i < 150 && second.nextCalls < 1; ++i) Sleep(20);
        Sleep(100);
        driver.ExpectIndex(1, "refused next");
        driver.Press(PSBTN_NEXT);
        driver.ExpectIndex(2, "next from 1");
        driver.Press(PSBTN_BACK);
        driver.ExpectIndex(0, "back from 2 to the first template");
        driver.CloseUntilGone(returned);
    });
    INT_PTR result = sheet.DoModal();
    returned = true;
    thread.join();

    EXPECT_EQ(driver.failures, "");
    EXPECT_EQ(cancelLabel, "&Beenden");
    EXPECT_EQ(result, 0);  // closed, not finished
    EXPECT_EQ(sheet.activeAtInit, 0);
    EXPECT_EQ(sheet.sysCommands, std::vector<UINT>{SC_CLOSE});
    for (const Event& e : log) {
        EXPECT_EQ(e.active, e.page) << e.what << " on page " << e.page;
    }
    EXPECT_EQ(Sequence(log, {"init", "enter", "next", "back"}),
              "init0 enter0 next0 init1 enter1 next1 next1 init2 enter2 back2 enter0 ");
    // The first exchange runs while the page is made, and again on each later entry.
    EXPECT_EQ(Sequence(log, {"init", "load"}), "init0 load0 init1 load1 init2 load2 load0 ");
    EXPECT_NE(Sequence(log, {"save"}), "");
    // After the run the sheet reports its start page again and its window is gone.
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_STREQ(sheet.GetRuntimeClass()->m_lpszClassName, "TestSheet");
    EXPECT_TRUE(first.IsKindOf(RUNTIME_CLASS(CPropertyPage)));
}

TEST(WizardSheet, CancelCommandCanBeSwallowedOrPassedToTheStandardHandling) {
    std::vector<Event> log;
    TestSheet sheet;
    TrackingPage first(IDD_PAGE_A, &log);
    TrackingPage second(IDD_PAGE_B, &log);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.swallowCancel = 1;

    std::atomic<bool> returned{false};
    Driver driver(sheet);
    bool aliveAfterSwallow = false;
    std::thread thread([&] {
        HWND hwnd = driver.WaitForSheet();
        if (hwnd == nullptr) return;
        driver.Press(PSBTN_NEXT);
        driver.ExpectIndex(1, "next");
        driver.ClickCancel();
        for (int i = 0; i < 150 && sheet.cancelCommands < 1; ++i) Sleep(20);
        Sleep(150);
        aliveAfterSwallow = IsWindow(hwnd) && !returned;
        driver.ClickCancel();
        for (int i = 0; i < 150 && !returned; ++i) Sleep(20);
        driver.CloseUntilGone(returned);
    });
    INT_PTR result = sheet.DoModal();
    returned = true;
    thread.join();

    EXPECT_EQ(driver.failures, "");
    EXPECT_TRUE(aliveAfterSwallow);
    EXPECT_EQ(sheet.cancelCommands, 2);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(sheet.sysCommands.empty());
}
}  // namespace
