// The real five pages in this process, walked from a second thread as a user
// would: what the pages set that only the process itself can see (fonts,
// the notice's styling) and the sheet's own ways out. With FQ_SCREENSHOT_DIR
// set, a picture of every page is saved there as page<N>.bmp (page5: the ready
// page while the install runs).
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <cstdlib>
#include <string>
#include <thread>

#include "resources/resource_ids.h"
#include "tests/windows/registration/tested_release.h"
#include "tests/windows/wizard/window_picture.h"
#include "wizard/title_font.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"

namespace {
class WizardUnderTest {
  public:
    WizardUnderTest() : sheet("Fotoquill Setup", nullptr, 0) {
        CreateWizardTitleFont(sheet.m_titleFont);
        const UINT templates[] = {IDD_WELCOME, IDD_WHATS_NEW, IDD_ASSOCIATIONS, IDD_READY,
                                  IDD_FINISHED};
        for (int i = 0; i < 5; ++i) {
            pages[i].Construct(templates[i]);
            sheet.AddPage(&pages[i]);
        }
    }
    CWizPropertySheet sheet;
    CWizPropertyPage pages[5];
};

// The driving thread's view of the sheet. Failures are collected, not asserted off the
// test's thread.
class Driver {
  public:
    explicit Driver(DWORD uiThread) : m_uiThread(uiThread) {}
    std::string failures;
    std::atomic<bool> returned{false};  // the sheet's modal run has ended
    HWND sheet = nullptr;

    bool WaitForSheet() {
        // Generous: a loaded machine can take many seconds to show a property sheet under Wine.
        for (int i = 0; i < 1500 && sheet == nullptr; ++i) {
            Sleep(20);
            sheet = FindDialog(nullptr);
        }
        if (sheet == nullptr) failures += "sheet never appeared; ";
        return sheet != nullptr;
    }
    // A visible dialog of the wizard's thread owned by owner (null: the top-level sheet).
    HWND FindDialog(HWND owner) {
        DialogSearch search = {owner, nullptr};
        EnumThreadWindows(m_uiThread, &MatchDialog, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    HWND WaitForMessageBox(DWORD ms = 3000) {
        for (DWORD waited = 0; waited < ms; waited += 20) {
            if (HWND box = FindDialog(sheet)) return box;
            Sleep(20);
        }
        return nullptr;
    }
    int CurrentIndex() {
        DWORD_PTR page = 0;
        DWORD_PTR index = static_cast<DWORD_PTR>(-1);
        SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_BLOCK, 2000, &page);
        SendMessageTimeoutA(sheet, PSM_HWNDTOINDEX, page, 0, SMTO_BLOCK, 2000, &index);
        return static_cast<int>(index);
    }
    HWND CurrentPage() {
        DWORD_PTR page = 0;
        SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_BLOCK, 2000, &page);
        return reinterpret_cast<HWND>(page);
    }
    bool ExpectIndex(int expected, const std::string& step, DWORD ms = 20000) {
        for (DWORD waited = 0; waited < ms && CurrentIndex() != expected; waited += 20) Sleep(20);
        int actual = CurrentIndex();
        if (actual == expected) return true;
        failures += step + ": on page " + std::to_string(actual) + "; ";
        return false;
    }
    void Press(int button) { PostMessageA(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0); }
    void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
    std::string Text(HWND window) {
        char text[4096] = "";
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                            SMTO_BLOCK, 2000, &ignored);
        return text;
    }
    HFONT Font(HWND window) {
        DWORD_PTR font = 0;
        SendMessageTimeoutA(window, WM_GETFONT, 0, 0, SMTO_BLOCK, 2000, &font);
        return reinterpret_cast<HFONT>(font);
    }
    void ExpectButton(int id, const std::string& text, bool enabled, const std::string& step) {
        HWND button = GetDlgItem(sheet, id);
        if (Text(button) != text) failures += step + ": button text " + Text(button) + "; ";
        if ((IsWindowEnabled(button) != FALSE) != enabled) {
            failures += step + ": button " + std::to_string(id) + " enabled state; ";
        }
    }
    // Every control of page lies inside the page's window, and the page lies inside the sheet
    // above its buttons: nothing is cut off at the window's resolution.
    void ExpectNothingCutOff(HWND page, const std::string& step) {
        RECT pageArea = {};
        GetWindowRect(page, &pageArea);
        for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT item = {};
            GetWindowRect(child, &item);
            if (item.right > pageArea.right || item.bottom > pageArea.bottom) {
                failures += step + ": control " + std::to_string(GetDlgCtrlID(child)) +
                            " reaches past the page; ";
            }
        }
        RECT next = {};
        GetWindowRect(GetDlgItem(sheet, ID_WIZNEXT), &next);
        if (pageArea.bottom > next.top) failures += step + ": page overlaps the buttons; ";
    }
    void Picture(int index) {
        const char* folder = std::getenv("FQ_SCREENSHOT_DIR");
        if (folder == nullptr) return;
        SetCursorPos(0, 0);  // hovering recolours the link
        Sleep(300);
        std::string path = std::string(folder) + "\\page" + std::to_string(index) + ".bmp";
        if (!SaveWindowPicture(sheet, path)) failures += "no picture " + path + "; ";
    }
    // Whatever happened, the modal sheet must not be left waiting. A sheet the steps closed
    // is given time to end on its own first, so that nothing more reaches it.
    void CloseUntilGone() {
        for (int i = 0; i < 250 && !returned; ++i) Sleep(20);
        for (int attempt = 0; attempt < 5 && !returned; ++attempt) {
            if (sheet == nullptr) sheet = FindDialog(nullptr);
            if (HWND box = FindDialog(sheet)) {
                PostMessageA(box, WM_COMMAND, IDYES, 0);
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
            PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
            for (int i = 0; i < 50 && !returned; ++i) Sleep(20);
            if (HWND box = FindDialog(sheet)) PostMessageA(box, WM_COMMAND, IDYES, 0);
            for (int i = 0; i < 100 && !returned; ++i) Sleep(20);
        }
    }

  private:
    struct DialogSearch {
        HWND owner;
        HWND found;
    };
    static BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
        auto* search = reinterpret_cast<DialogSearch*>(data);
        char cls[32] = "";
        GetClassNameA(window, cls, sizeof cls);
        if (lstrcmpA(cls, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
        if (GetWindow(window, GW_OWNER) != search->owner) return TRUE;
        search->found = window;
        return FALSE;
    }
    DWORD m_uiThread;
};

// Runs the wizard's modal sheet on this thread while steps drive it from another. Whatever
// the steps found, the sheet is then closed: a missed step fails instead of hanging the test.
void RunSheet(WizardUnderTest& wizard, Driver& driver, const std::function<void()>& steps) {
    std::thread thread([&] {
        steps();
        driver.CloseUntilGone();
    });
    wizard.sheet.DoModal();
    driver.returned = true;
    thread.join();
}

const char kBack[] =
    "< &Zur\xFC"
    "ck";

TEST(WizardWalk, InstallsThroughAllFivePages) {
    bool vista = TestedRelease() != "winxp";
    WizardUnderTest wizard;
    Driver driver(GetCurrentThreadId());
    HFONT titleFont = wizard.sheet.m_titleFont;
    RunSheet(wizard, driver, [&] {
        if (!driver.WaitForSheet()) return;
        if (!driver.ExpectIndex(0, "start")) return;
        HWND page = driver.CurrentPage();
        driver.ExpectButton(ID_WIZBACK, kBack, false, "welcome");
        driver.ExpectButton(ID_WIZNEXT, "&Weiter >", true, "welcome");
        driver.ExpectButton(IDCANCEL, "&Beenden", true, "welcome");
        if (driver.Font(GetDlgItem(page, IDC_WELCOME_TITLE)) != titleFont) {
            driver.failures += "welcome title without the title font; ";
        }
        driver.ExpectNothingCutOff(driver.CurrentPage(), "page 0");
        driver.Picture(0);

        driver.Press(PSBTN_NEXT);
        if (!driver.ExpectIndex(1, "what's new")) return;
        driver.ExpectButton(ID_WIZBACK, kBack, true, "what's new");
        driver.ExpectNothingCutOff(driver.CurrentPage(), "page 1");
        driver.Picture(1);

        driver.Press(PSBTN_NEXT);
        if (!driver.ExpectIndex(2, "associations")) return;
        page = driver.CurrentPage();
        if (IsWindowVisible(GetDlgItem(page, IDC_ASSOC_ALL_USERS)) == vista) {
            driver.failures += "1037 visibility; ";
        }
        driver.ExpectNothingCutOff(driver.CurrentPage(), "page 2");
        driver.Picture(2);

        driver.Press(PSBTN_NEXT);
        if (!driver.ExpectIndex(3, "ready")) return;
        page = driver.CurrentPage();
        if (driver.Font(GetDlgItem(page, IDC_READY_TITLE)) != titleFont) {
            driver.failures += "ready title without the title font; ";
        }
        int defaultChoice = vista ? IDC_INI_APPDATA_FOLDER : IDC_INI_PROGRAM_FOLDER;
        if (IsDlgButtonChecked(page, defaultChoice) != BST_CHECKED) {
            driver.failures += "settings-folder default; ";
        }
        if (IsWindowVisible(GetDlgItem(page, IDC_INSTALL_NOTICE))) {
            driver.failures += "notice shown before the install; ";
        }
        driver.ExpectNothingCutOff(driver.CurrentPage(), "page 3");
        driver.Picture(3);

        // While the install runs on the wizard's thread: the notice shows, the buttons are
        // blocked.
        HWND notice = GetDlgItem(page, IDC_INSTALL_NOTICE);
        driver.Press(PSBTN_NEXT);
        auto blocked = [&] {
            for (int id : {ID_WIZBACK, ID_WIZNEXT, IDCANCEL}) {
                if (IsWindowEnabled(GetDlgItem(driver.sheet, id))) return false;
            }
            return IsWindowVisible(notice) != FALSE;
        };
        bool seen = false;
        for (DWORD start = GetTickCount(); !seen && GetTickCount() - start < 20000;) {
            seen = blocked();
            if (!seen) Sleep(1);
        }
        if (!seen) driver.failures += "never the notice with all buttons disabled; ";
        driver.Picture(5);
        if (!driver.ExpectIndex(4, "finish", 60000)) return;
        page = driver.CurrentPage();
        driver.ExpectButton(IDCANCEL, "&Fertig stellen", true, "finish");
        driver.ExpectButton(ID_WIZBACK, kBack, false, "finish");
        driver.ExpectButton(ID_WIZNEXT, "&Weiter >", false, "finish");
        if (driver.Font(GetDlgItem(page, IDC_FINISH_TITLE)) != titleFont) {
            driver.failures += "finish title without the title font; ";
        }
        driver.ExpectNothingCutOff(driver.CurrentPage(), "page 4");
        driver.Picture(4);
        // Neither a browser nor the viewer is started from a test.
        SendMessageA(GetDlgItem(page, IDC_SHOW_FAQ), BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageA(GetDlgItem(page, IDC_START_VIEWER), BM_SETCHECK, BST_UNCHECKED, 0);
        driver.Click(GetDlgItem(driver.sheet, IDCANCEL));
        for (int i = 0; i < 150 && !driver.returned; ++i) Sleep(20);
        if (!driver.returned) driver.failures += "finish button did not close the wizard; ";
    });
    EXPECT_EQ(driver.failures, "");

    // The notice the ready page showed during the install: red, bold Arial 18.
    EXPECT_EQ(wizard.sheet.m_installNotice.GetTextColor(), RGB(255, 0, 0));
    EXPECT_TRUE(wizard.sheet.m_installNotice.IsBold());
    LOGFONTA notice = {};
    ASSERT_TRUE(GetObjectA(wizard.sheet.m_installNotice.GetDrawingFont(), sizeof notice, &notice));
    EXPECT_STREQ(notice.lfFaceName, "Arial");
    EXPECT_EQ(notice.lfHeight, 18);
    EXPECT_EQ(notice.lfWeight, FW_BOLD);
}

TEST(WizardWalk, FailedInstallReturnsToTheWelcomePageWithItsChoices) {
    WizardUnderTest wizard;
    Driver driver(GetCurrentThreadId());
    std::string message;
    std::string folderAfter;
    int indexAfter = -1;
    RunSheet(wizard, driver, [&] {
        if (!driver.WaitForSheet() || !driver.ExpectIndex(0, "start")) return;
        HWND welcome = driver.CurrentPage();
        // A drive that does not exist: the folder cannot be created.
        SendMessageA(GetDlgItem(welcome, IDC_TARGET_FOLDER), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>("Q:\\Nirgends\\Fotoquill"));
        SendMessageA(GetDlgItem(welcome, IDC_DESKTOP_LINK), BM_SETCHECK, BST_UNCHECKED, 0);
        for (int index = 1; index <= 3; ++index) {
            driver.Press(PSBTN_NEXT);
            if (!driver.ExpectIndex(index, "forward")) return;
        }
        driver.Press(PSBTN_NEXT);
        HWND box = driver.WaitForMessageBox(20000);
        if (box == nullptr) {
            driver.failures += "no message about the folder; ";
            return;
        }
        message = driver.Text(GetDlgItem(box, 0xFFFF));
        driver.Click(GetDlgItem(box, IDOK));
        driver.ExpectIndex(0, "after the failure");
        indexAfter = driver.CurrentIndex();
        folderAfter = driver.Text(GetDlgItem(welcome, IDC_TARGET_FOLDER));
        if (IsDlgButtonChecked(welcome, IDC_DESKTOP_LINK) != BST_UNCHECKED ||
            IsDlgButtonChecked(welcome, IDC_START_MENU_LINK) != BST_CHECKED) {
            driver.failures += "link choices changed; ";
        }
        driver.ExpectButton(IDCANCEL, "&Beenden", true, "after the failure");
        driver.ExpectButton(ID_WIZNEXT, "&Weiter >", true, "after the failure");
        PostMessageA(driver.sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (HWND question = driver.WaitForMessageBox()) driver.Click(GetDlgItem(question, IDYES));
    });
    EXPECT_EQ(driver.failures, "");
    EXPECT_EQ(message.rfind("Kann Zielverzeichnis nicht erstellen!", 0), 0u) << message;
    EXPECT_EQ(indexAfter, 0);
    EXPECT_EQ(folderAfter, "Q:\\Nirgends\\Fotoquill");
}

TEST(WizardWalk, TitleBarCloseOnTheFinishPageRunsNoFinishAction) {
    WizardUnderTest wizard;
    Driver driver(GetCurrentThreadId());
    RunSheet(wizard, driver, [&] {
        if (!driver.WaitForSheet() || !driver.ExpectIndex(0, "start")) return;
        for (int index = 1; index <= 4; ++index) {
            driver.Press(PSBTN_NEXT);
            if (!driver.ExpectIndex(index, "forward", 60000)) return;
        }
        // The viewer would start if the close ran the finish actions; no browser either way.
        HWND finish = driver.CurrentPage();
        SendMessageA(GetDlgItem(finish, IDC_SHOW_FAQ), BM_SETCHECK, BST_UNCHECKED, 0);
        PostMessageA(driver.sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
        for (int i = 0; i < 150 && !driver.returned; ++i) {
            Sleep(20);
            if (driver.FindDialog(driver.sheet) != nullptr) driver.failures += "a question; ";
        }
        if (!driver.returned) driver.failures += "the close did not end the wizard; ";
    });
    EXPECT_EQ(driver.failures, "");
    Sleep(1500);
    HWND viewer = FindWindowA("Fotoquill", nullptr);
    if (viewer != nullptr) PostMessageA(viewer, WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer, nullptr) << "the viewer was started";
}

TEST(WizardWalk, TitleBarCloseAsksOnceAndYesCloses) {
    WizardUnderTest wizard;
    Driver driver(GetCurrentThreadId());
    int questions = 0;
    RunSheet(wizard, driver, [&] {
        if (!driver.WaitForSheet() || !driver.ExpectIndex(0, "start")) return;
        PostMessageA(driver.sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
        HWND box = driver.WaitForMessageBox();
        if (box == nullptr) {
            driver.failures += "no quit question; ";
            return;
        }
        ++questions;
        driver.Click(GetDlgItem(box, IDYES));
        for (int i = 0; i < 100 && !driver.returned; ++i) {
            Sleep(20);
            // A second question after Yes would be one no user should see.
            if (HWND again = driver.FindDialog(driver.sheet); again != nullptr && again != box) {
                ++questions;
                driver.Click(GetDlgItem(again, IDYES));
                box = again;
            }
        }
    });
    EXPECT_EQ(driver.failures, "");
    EXPECT_EQ(questions, 1);
}

// Without an absolute %APPDATA% (95/98/Me and NT 4 define none) the settings would land at
// the root of the current drive: the choice is offered only where the variable is usable.
TEST(WizardWalk, ReadyPageOffersApplicationDataOnlyWhereItIsAbsolute) {
    char saved[MAX_PATH] = "";
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", saved, sizeof saved), 0u);
    const struct {
        const char* appData;  // nullptr: not defined
        bool offered;
    } cases[] = {{nullptr, false}, {"Anwendungsdaten", false}, {"", false}, {saved, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appData != nullptr ? c.appData : "(undefined)");
        SetEnvironmentVariableA("APPDATA", c.appData);
        WizardUnderTest wizard;
        Driver driver(GetCurrentThreadId());
        bool enabled = !c.offered;
        bool programFolderChecked = c.offered;
        RunSheet(wizard, driver, [&] {
            if (!driver.WaitForSheet() || !driver.ExpectIndex(0, "start")) return;
            for (int index = 1; index <= 3; ++index) {
                driver.Press(PSBTN_NEXT);
                if (!driver.ExpectIndex(index, "forward")) return;
            }
            HWND page = driver.CurrentPage();
            enabled = IsWindowEnabled(GetDlgItem(page, IDC_INI_APPDATA_FOLDER)) != FALSE;
            programFolderChecked = IsDlgButtonChecked(page, IDC_INI_PROGRAM_FOLDER) == BST_CHECKED;
            PostMessageA(driver.sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
            if (HWND question = driver.WaitForMessageBox())
                driver.Click(GetDlgItem(question, IDYES));
        });
        EXPECT_EQ(driver.failures, "");
        EXPECT_EQ(enabled, c.offered);
        if (!c.offered) {
            EXPECT_TRUE(programFolderChecked);
        }
    }
    SetEnvironmentVariableA("APPDATA", saved);
}
}  // namespace
