// The welcome page as a person uses it: the link boxes and the radio pair, the folder
// checks on Next, the folder of an earlier installation, and the folder dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/folder_dialog.h"
#include "tests/robot/message_boxes.h"
#include "tests/support/prefix_files.h"

namespace {
using WelcomePage = WizardTest;

TEST_F(WelcomePage, NoLinksDisablesTheRadioPairWithoutClearingIt) {
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_TRUE(m_robot->SetChecked(IDC_ALL_USERS, true));
    ASSERT_TRUE(m_robot->ClickItem(IDC_NO_LINKS));
    for (int box : {IDC_DESKTOP_LINK, IDC_THUMBNAILS_LINK, IDC_START_MENU_LINK})
        EXPECT_FALSE(m_robot->Checked(box));
    EXPECT_FALSE(m_robot->Enabled(IDC_CURRENT_USER));
    EXPECT_FALSE(m_robot->Enabled(IDC_ALL_USERS));
    EXPECT_TRUE(m_robot->Checked(IDC_ALL_USERS)) << "the all-users choice stays selected";
    m_robot->Shot("no-links");

    ASSERT_TRUE(m_robot->SetChecked(IDC_THUMBNAILS_LINK, true));
    EXPECT_TRUE(m_robot->Enabled(IDC_CURRENT_USER));
    EXPECT_TRUE(m_robot->Enabled(IDC_ALL_USERS));
    ASSERT_TRUE(m_robot->SetChecked(IDC_THUMBNAILS_LINK, false));
    EXPECT_FALSE(m_robot->Enabled(IDC_CURRENT_USER));
    EXPECT_FALSE(m_robot->Enabled(IDC_ALL_USERS));
}

struct FolderCase {
    const char* text;
    bool accepted;
};

const FolderCase kFolderCases[] = {
    {"", false},
    {"\\Programme\\Fotoquill", false},        // no drive
    {"\\\\server\\share\\Fotoquill", false},  // network path
    {" C:\\Programme\\Fotoquill", false},     // leading blank
    {"D:", true},                             // bare drive
    {"C:\\Programme\\Foto quill   ", true},   // trailing blanks, trimmed by the install
};

TEST_F(WelcomePage, FolderIsCheckedOnNext) {
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(std::string("folder \"") + c.text + "\"");
        ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, c.text));
        if (c.accepted) {
            ASSERT_NO_FATAL_FAILURE(Next(1));
            ASSERT_NO_FATAL_FAILURE(Back(0));
        } else {
            MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
            EXPECT_EQ(box.caption, kCaption);
            EXPECT_EQ(box.text, kInvalidFolder);
            EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
            ASSERT_NO_FATAL_FAILURE(Answer(box, IDOK));
            ASSERT_EQ(m_robot->PageIndex(), 0);
            // Next enabled Back before the check; Back then keeps the welcome page.
            ASSERT_TRUE(m_robot->Press(kBackButton));
            EXPECT_EQ(m_robot->PageIndex(), 0);
        }
        EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), c.text) << "the field keeps the text as typed";
    }
}

TEST_F(WelcomePage, ProposesTheFolderOfAnEarlierInstallation) {
    const char* command = "\"C:\\e2e\\Alte Version\\fqshow32.exe\" \"%1\"";
    ASSERT_EQ(RegSetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command",
                           REG_SZ, command, 0),
              ERROR_SUCCESS);
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), "C:\\e2e\\Alte Version\\");
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill");
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill");
}

struct BrowseCase {
    const char* chosen;
    const char* field;
};

const BrowseCase kBrowseCases[] = {
    {"C:\\", "C:\\Fotoquill\\"},
    {"C:\\e2e\\Apps", "C:\\e2e\\Apps\\Fotoquill\\"},
    {"C:\\e2e\\Apps\\FOTOQUILL", "C:\\e2e\\Apps\\FOTOQUILL\\"},
};

TEST_F(WelcomePage, BrowsingToAFolder) {
    CreateDirectoryA("C:\\e2e", nullptr);
    CreateDirectoryA("C:\\e2e\\Apps", nullptr);
    CreateDirectoryA("C:\\e2e\\Apps\\FOTOQUILL", nullptr);
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    for (const BrowseCase& c : kBrowseCases) {
        SCOPED_TRACE(c.chosen);
        ButtonPress browse(m_robot->Item(IDC_BROWSE_FOLDER));
        ASSERT_TRUE(browse.started());
        HWND dialog = nullptr;
        for (int waited = 0; waited < 10000 && dialog == nullptr; waited += 100, Sleep(100)) {
            dialog = FindFolderDialog(m_robot->processId());
        }
        ASSERT_NE(dialog, nullptr) << "no folder dialog";
        m_robot->Shot("folder-dialog", dialog);
        ASSERT_TRUE(ChooseFolder(dialog, c.chosen));
        ASSERT_TRUE(browse.Finished(10000));
        EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), c.field);
    }
    // Cancelled, the dialog leaves the field as it was.
    ButtonPress browse(m_robot->Item(IDC_BROWSE_FOLDER));
    HWND dialog = nullptr;
    for (int waited = 0; waited < 10000 && dialog == nullptr; waited += 100, Sleep(100)) {
        dialog = FindFolderDialog(m_robot->processId());
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Click(GetDlgItem(dialog, IDCANCEL)));
    ASSERT_TRUE(browse.Finished(10000));
    EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), kBrowseCases[2].field);
}
}  // namespace
