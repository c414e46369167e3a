// Leaving the wizard before the install: the exit button and the title-bar close both ask,
// No (also by Enter, the default) keeps every field, Yes ends with nothing installed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/message_boxes.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/prefix_files.h"

namespace {
struct QuitCase {
    const char* name;
    int page;       // where the user quits
    bool titleBar;  // the title bar's close box instead of the exit button
};

const QuitCase kQuitCases[] = {
    {"ExitButtonOnTheWelcomePage", 0, false},
    {"TitleBarOnTheWelcomePage", 0, true},
    {"ExitButtonOnTheReadyPage", 3, false},
    {"TitleBarOnTheAssociationsPage", 2, true},
};

class Quit : public WizardTest, public testing::WithParamInterface<QuitCase> {
protected:
    // Asks to quit the way the case says and returns the question.
    MessageBoxSeen AskToQuit() {
        if (!GetParam().titleBar) return PressForMessageBox(m_robot->SheetButton(kExitButton));
        CloseFromTitleBar(m_robot->sheet());
        return m_robot->WaitForMessageBox();
    }

    // What the user set, read from the welcome page wherever the wizard stands.
    std::string Fields() {
        std::string fields = WindowText(m_robot->ItemOf(0, IDC_TARGET_FOLDER));
        for (int id : {IDC_DESKTOP_LINK, IDC_THUMBNAILS_LINK, IDC_START_MENU_LINK, IDC_ALL_USERS}) {
            fields += IsChecked(m_robot->ItemOf(0, id)) ? " 1" : " 0";
        }
        return fields;
    }
};

TEST_P(Quit, NoAndEnterKeepTheWizardYesEndsItWithNothingInstalled) {
    const std::string folder = "C:\\e2e\\quit\\Fotoquill";
    RemoveTree("C:\\e2e\\quit");
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, folder));
    ASSERT_TRUE(m_robot->SetChecked(IDC_THUMBNAILS_LINK, false));
    ASSERT_TRUE(m_robot->SetChecked(IDC_ALL_USERS, true));
    for (int page = 1; page <= GetParam().page; ++page) ASSERT_NO_FATAL_FAILURE(Next(page));
    const std::string fields = Fields();
    EXPECT_EQ(fields, folder + " 1 0 1 1");

    MessageBoxSeen box = AskToQuit();
    ASSERT_NE(box.window, nullptr) << "no question";
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, kQuitQuestion);
    EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box.focusedButton, IDNO);
    AnswerMessageBox(box.window, IDNO);
    ASSERT_TRUE(WaitForWindowGone(box.window, 5000));
    Sleep(300);
    EXPECT_TRUE(m_robot->NoMessageBox()) << "one question per request";
    EXPECT_EQ(m_robot->PageIndex(), GetParam().page);
    EXPECT_EQ(Fields(), fields);

    box = AskToQuit();
    ASSERT_NE(box.window, nullptr);
    AnswerWithEnter(box.window);
    ASSERT_TRUE(WaitForWindowGone(box.window, 5000));
    Sleep(300);
    EXPECT_TRUE(m_robot->NoMessageBox());
    EXPECT_EQ(m_robot->PageIndex(), GetParam().page) << "Enter answers No";
    EXPECT_EQ(Fields(), fields);

    box = AskToQuit();
    ASSERT_NE(box.window, nullptr);
    AnswerMessageBox(box.window, IDYES);
    EXPECT_TRUE(m_robot->WaitForSheetClosed(10000));
    EXPECT_TRUE(m_setup.WaitForExit(10000));
    EXPECT_FALSE(FolderExists(folder));
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill", 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Ways, Quit, testing::ValuesIn(kQuitCases),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             return info.param.name;
                         });
}  // namespace
