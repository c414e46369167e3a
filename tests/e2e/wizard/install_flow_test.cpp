// The wizard's way through its pages: Back and Next keep what the user set (the settings
// choice excepted), the what's-new text is shown whole, and a failed install sends the user
// back with every choice kept for a second attempt.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/file_type_counts.h"
#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/message_boxes.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
std::vector<int> StateImages(HWND list) {
    std::vector<int> states;
    for (const ListRow& row : ReadListRows(list)) states.push_back(row.stateImage);
    return states;
}

// The change summary as the setup carries it: resource "TXT" 128, bounded by its size.
std::string WhatsNewResource() {
    HMODULE setup = LoadLibraryExA(SetupPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found =
        setup != nullptr ? FindResourceA(setup, MAKEINTRESOURCEA(IDR_WHATS_NEW), "TXT") : nullptr;
    HGLOBAL loaded = found != nullptr ? LoadResource(setup, found) : nullptr;
    const char* bytes =
        loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    std::string text = bytes != nullptr ? std::string(bytes, SizeofResource(setup, found)) : "";
    if (setup != nullptr) FreeLibrary(setup);
    return text;
}

using Navigation = WizardTest;

TEST_F(Navigation, BackAndNextKeepTheListAndResetTheSettingsChoice) {
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    EXPECT_FALSE(m_robot->Press(kBackButton)) << "Back is disabled on the welcome page";
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ASSERT_NO_FATAL_FAILURE(Next(2));
    HWND list = m_robot->Item(IDC_FILE_TYPE_LIST);
    ASSERT_TRUE(m_robot->ClickItem(IDC_SELECT_ALL));
    ASSERT_TRUE(SetListRowChecked(list, 3, false));
    ASSERT_TRUE(SetListRowChecked(list, 60, false));
    const std::vector<int> ticked = StateImages(list);
    ASSERT_EQ(ticked.size(), static_cast<size_t>(kFileTypeCount));
    EXPECT_EQ(ticked[3], 1);
    EXPECT_EQ(ticked[4], 2);

    ASSERT_NO_FATAL_FAILURE(Next(3));
    EXPECT_TRUE(m_robot->Checked(IDC_INI_APPDATA_FOLDER));
    ASSERT_TRUE(m_robot->SetChecked(IDC_INI_PROGRAM_FOLDER, true));
    ASSERT_NO_FATAL_FAILURE(Back(2));
    ASSERT_NO_FATAL_FAILURE(Back(1));
    ASSERT_NO_FATAL_FAILURE(Back(0));
    EXPECT_FALSE(IsWindowEnabled(m_robot->SheetButton(kBackButton)));
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ASSERT_NO_FATAL_FAILURE(Next(2));
    EXPECT_EQ(StateImages(m_robot->Item(IDC_FILE_TYPE_LIST)), ticked)
        << "neither refilled nor reset";
    ASSERT_NO_FATAL_FAILURE(Next(3));
    EXPECT_TRUE(m_robot->Checked(IDC_INI_APPDATA_FOLDER))
        << "each entry resets the settings choice";
    EXPECT_FALSE(m_robot->Checked(IDC_INI_PROGRAM_FOLDER));
    ASSERT_NO_FATAL_FAILURE(QuitWithYes());
}

TEST_F(Navigation, WhatsNewShowsTheWholeText) {
    const std::string text = WhatsNewResource();
    ASSERT_GT(text.size(), 1000u);
    const std::string lastLine = text.substr(text.rfind("\r\n") + 2);
    ASSERT_FALSE(lastLine.empty());
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_NO_FATAL_FAILURE(Next(1));
    EXPECT_EQ(m_robot->Text(IDC_WHATS_NEW_TEXT), text);
    EXPECT_EQ(m_robot->Text(IDC_WHATS_NEW_TEXT).substr(text.size() - lastLine.size()), lastLine);
    EXPECT_TRUE(GetWindowLongA(m_robot->Item(IDC_WHATS_NEW_TEXT), GWL_STYLE) & ES_READONLY);
    // Entered again, the same text once.
    ASSERT_NO_FATAL_FAILURE(Back(0));
    ASSERT_NO_FATAL_FAILURE(Next(1));
    EXPECT_EQ(m_robot->Text(IDC_WHATS_NEW_TEXT), text);
}

TEST_F(Navigation, FailedInstallKeepsTheChoicesAndASecondAttemptSucceeds) {
    // A file where a folder of the path must be: the target folder cannot be created.
    FreshFolder("failed");
    ASSERT_TRUE(WriteWholeFile("C:\\e2e\\failed\\blocker", "a file"));
    const std::string blocked = "C:\\e2e\\failed\\blocker\\Fotoquill";
    const std::string good = "C:\\e2e\\failed\\Fotoquill";
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, blocked));
    ASSERT_TRUE(m_robot->SetChecked(IDC_DESKTOP_LINK, false));
    ASSERT_TRUE(m_robot->SetChecked(IDC_ALL_USERS, true));
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ASSERT_NO_FATAL_FAILURE(Next(2));
    ASSERT_TRUE(m_robot->ClickItem(IDC_IMAGES_ONLY));
    const std::vector<int> images = StateImages(m_robot->Item(IDC_FILE_TYPE_LIST));
    ASSERT_NO_FATAL_FAILURE(Next(3));
    ASSERT_TRUE(m_robot->ClickItem(IDC_INI_PROGRAM_FOLDER));

    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, kCannotCreateFolder);
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDOK));
    ASSERT_EQ(m_robot->PageIndex(), 0) << "back on the welcome page";
    m_robot->Shot("after-failure");
    EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), blocked);
    EXPECT_FALSE(m_robot->Checked(IDC_DESKTOP_LINK));
    EXPECT_TRUE(m_robot->Checked(IDC_THUMBNAILS_LINK));
    EXPECT_TRUE(m_robot->Checked(IDC_START_MENU_LINK));
    EXPECT_TRUE(m_robot->Checked(IDC_ALL_USERS));
    EXPECT_EQ(StateImages(m_robot->ItemOf(2, IDC_FILE_TYPE_LIST)), images);
    ExpectSheetButtons(kBackText, false, "&Weiter >", true, "&Beenden", true);

    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, good));
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    EXPECT_EQ(m_robot->Text(IDC_READY_SUMMARY), "Zielverzeichnis: " + good);
    EXPECT_TRUE(m_robot->Shown(IDC_INSTALL_NOTICE)) << "the notice stays once an install started";
    box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.text, kAssociationQuestion) << "the image types are still chosen";
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDYES));
    ASSERT_EQ(m_robot->PageIndex(), 4);
    m_robot->Shot("page4");
    EXPECT_TRUE(MissingPayloadFiles(good + "\\").empty());
    EXPECT_FALSE(FolderExists(blocked));

    // The title-bar close on the finish page asks nothing and runs no finish action.
    CloseFromTitleBar(m_robot->sheet());
    EXPECT_TRUE(m_robot->WaitForSheetClosed(10000));
    EXPECT_TRUE(m_robot->NoMessageBox());
    EXPECT_TRUE(m_setup.WaitForExit(10000));
    Sleep(500);
    EXPECT_EQ(FindWindowA("Fotoquill", nullptr), nullptr) << "no viewer started";
}

// Typed with blanks at its end and ending a level, and with a doubled separator, the folder is
// installed in one spelling; the record names it so, and the viewer starts from there.
TEST_F(Navigation, FinishStartsTheViewerFromTheFolderAsInstalled) {
    const std::string base = FreshFolder("trimmed");
    const std::string folder = base + "\\Foto quill\\Neu";
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, base + "\\Foto quill  \\\\Neu   "));
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    ASSERT_TRUE(m_robot->Press(kNextButton, 180000));
    ASSERT_EQ(m_robot->PageIndex(), 4);
    ASSERT_TRUE(m_robot->SetChecked(IDC_SHOW_FAQ, false));
    ASSERT_TRUE(m_robot->Press(kExitButton, 20000));
    ASSERT_TRUE(m_robot->WaitForSheetClosed(10000));
    HWND viewer = FindWindowA("Fotoquill", nullptr);
    ASSERT_NE(viewer, nullptr) << "the viewer was not started";
    DWORD processId = 0;
    GetWindowThreadProcessId(viewer, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
    char path[MAX_PATH] = "";
    DWORD size = MAX_PATH;
    QueryFullProcessImageNameA(process, 0, path, &size);
    EXPECT_EQ(std::string(path), folder + "\\fqshow32.exe");
    EXPECT_NE(
        ReadWholeFile(folder + "\\fq_uninstall.dat").find("\t" + folder + "\\fqshow32.exe\r\n"),
        std::string::npos);
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
}
}  // namespace
