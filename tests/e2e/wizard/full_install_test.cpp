// A whole install with the wizard as a person makes it, on the release the prefix reports,
// checked page by page; then the prefix is put back and an unattended install with the same
// choices must leave exactly the same registry, files and links.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "registration/file_types.h"
#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/install_checks.h"
#include "tests/support/install_state.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
// What differs between the releases: the settings-file default, the all-users box, the
// answer to the association question and the unattended options that make the same install.
struct ReleaseCase {
    const char* release;
    int settingsDefault;     // the radio selected on the ready page
    bool allUsersBoxShown;   // 1037, which the test ticks where it is shown
    int answer;              // to the association question
    const char* unattended;  // the same choices on the command line
};

const ReleaseCase kReleases[] = {
    {"win7", IDC_INI_APPDATA_FOLDER, false, IDYES,
     "/silent /desktop=1 /thumbs=1 /group=1 /assoc=1 /ini=%APPDATA%\\Fotoquill"},
    // Answered No: no file type is registered, as without /assoc=.
    {"winxp", IDC_INI_PROGRAM_FOLDER, true, IDNO,
     "/silent /desktop=1 /thumbs=1 /group=1 /assocallusers"},
};

const ReleaseCase& Case() {
    for (const ReleaseCase& c : kReleases) {
        if (TestedRelease() == c.release) return c;
    }
    return kReleases[0];
}

// The changes of one install that the other did not make (both lists are sorted).
std::vector<std::string> OnlyIn(const std::vector<std::string>& these,
                                const std::vector<std::string>& others) {
    std::vector<std::string> only;
    std::set_difference(these.begin(), these.end(), others.begin(), others.end(),
                        std::back_inserter(only));
    return only;
}

bool HasKey(const InstallState& state, const std::string& key) {
    return state.count(key) != 0;
}

std::string ValueOf(const InstallState& state, const std::string& key, const std::string& name) {
    auto entry = state.find(key + " : " + name);
    return entry == state.end() ? "<none>" : std::string(entry->second.data.c_str());
}

class FullInstall : public WizardTest {
protected:
    void WelcomePage() {
        ExpectSheetButtons(kBackText, false, "&Weiter >", true, "&Beenden", true);
        EXPECT_EQ(m_robot->Text(IDC_WELCOME_TITLE), "Willkommen zur Fotoquill Installation!");
        EXPECT_EQ(m_robot->Text(IDC_TARGET_FOLDER), DefaultFolder());
        for (int box :
             {IDC_DESKTOP_LINK, IDC_THUMBNAILS_LINK, IDC_START_MENU_LINK, IDC_CURRENT_USER}) {
            EXPECT_TRUE(m_robot->Checked(box)) << box;
        }
        EXPECT_FALSE(m_robot->Checked(IDC_ALL_USERS));
        EXPECT_TRUE(m_robot->Enabled(IDC_ALL_USERS));
        EXPECT_EQ(m_robot->Text(IDC_EULA_LINK), "Fotoquill EULA");
        m_robot->Shot("page0");
    }

    void AssociationsPage() {
        ExpectSheetButtons(kBackText, true, "&Weiter >", true, "&Beenden", true);
        HWND list = m_robot->Item(IDC_FILE_TYPE_LIST);
        std::vector<ListRow> rows = ReadListRows(list);
        ASSERT_EQ(rows.size(), static_cast<size_t>(kFileTypeCount));
        for (int r = 0; r < kFileTypeCount; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(rows[r].label, FileTypeCatalogue::Row(r)->label);
            EXPECT_EQ(rows[r].description, FileTypeCatalogue::Row(r)->description);
            EXPECT_EQ(rows[r].stateImage, 1) << "all rows start unchecked";
        }
        RECT rect = {};
        GetWindowRect(list, &rect);
        int width = rect.right - rect.left;
        EXPECT_EQ(ListColumnWidths(list), (std::vector<int>{width / 3, 2 * width / 3 - 25}));
        EXPECT_EQ(m_robot->Shown(IDC_ASSOC_ALL_USERS), Case().allUsersBoxShown);
        EXPECT_FALSE(m_robot->Checked(IDC_ASSOC_ALL_USERS));

        ASSERT_TRUE(m_robot->ClickItem(IDC_IMAGES_ONLY));
        rows = ReadListRows(list);
        ASSERT_EQ(rows.size(), static_cast<size_t>(kFileTypeCount));
        for (int r = 0; r < kFileTypeCount; ++r)
            EXPECT_EQ(rows[r].stateImage, r < kImageRowCount ? 2 : 1) << r;
        if (Case().allUsersBoxShown) {
            EXPECT_TRUE(m_robot->SetChecked(IDC_ASSOC_ALL_USERS, true));
        }
        m_robot->Shot("images-only");
    }

    void ReadyPage() {
        ExpectSheetButtons(kBackText, true, "&Weiter >", true, "&Beenden", true);
        EXPECT_EQ(m_robot->Text(IDC_READY_TITLE), "Bereit zum Installieren!");
        EXPECT_EQ(m_robot->Text(IDC_READY_SUMMARY), "Zielverzeichnis: " + DefaultFolder());
        EXPECT_EQ(m_robot->Checked(IDC_INI_APPDATA_FOLDER),
                  Case().settingsDefault == IDC_INI_APPDATA_FOLDER);
        EXPECT_EQ(m_robot->Checked(IDC_INI_PROGRAM_FOLDER),
                  Case().settingsDefault == IDC_INI_PROGRAM_FOLDER);
        EXPECT_FALSE(m_robot->Shown(IDC_INSTALL_NOTICE));
    }

    // The install stops at the association question: the notice shows, the buttons are
    // blocked and the title is the installation's.
    void InstallUntilTheQuestion(MessageBoxSeen& box) {
        box = PressForMessageBox(m_robot->SheetButton(kNextButton));
        ASSERT_NE(box.window, nullptr);
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_EQ(box.text, kAssociationQuestion);
        EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
        EXPECT_EQ(box.focusedButton, IDNO);
        EXPECT_TRUE(m_robot->Shown(IDC_INSTALL_NOTICE));
        EXPECT_EQ(m_robot->Text(IDC_INSTALL_NOTICE), "Installiere ... bitte warten ...");
        for (int button : {kBackButton, kNextButton, kExitButton}) {
            EXPECT_FALSE(IsWindowEnabled(m_robot->SheetButton(button))) << button;
        }
        // The install timer renames the sheet on its ticks (every 1.5 s).
        std::string title;
        for (int waited = 0; waited < 4000 && title != kCaption; waited += 100, Sleep(100)) {
            title = WindowText(m_robot->sheet());
        }
        EXPECT_EQ(title, kCaption);
        m_robot->Shot("installing");
    }

    void FinishPage() {
        ExpectSheetButtons(kBackText, false, "&Weiter >", false, "&Fertig stellen", true);
        EXPECT_EQ(m_robot->Text(IDC_FINISH_TITLE), "Einrichtung abgeschlossen!");
        EXPECT_TRUE(m_robot->Checked(IDC_SHOW_FAQ));
        EXPECT_TRUE(m_robot->Checked(IDC_START_VIEWER));
        EXPECT_FALSE(m_robot->Shown(IDC_INSTALL_NOTICE));
        // No browser on a test machine.
        EXPECT_TRUE(m_robot->SetChecked(IDC_SHOW_FAQ, false));
    }

    // "Fertig stellen" asks nothing, starts the viewer from the folder and brings it forward.
    void Finish(const std::string& folder) {
        ButtonPress finish(m_robot->SheetButton(kExitButton));
        ASSERT_TRUE(finish.started());
        ASSERT_TRUE(m_robot->WaitForSheetClosed(10000));
        EXPECT_TRUE(m_robot->NoMessageBox());
        ASSERT_TRUE(m_setup.WaitForExit(10000));
        HWND viewer = FindWindowA("Fotoquill", nullptr);
        ASSERT_NE(viewer, nullptr) << "the viewer was not started";
        m_robot->Shot("viewer", viewer);
        EXPECT_EQ(ProgramOf(viewer), folder + "\\fqshow32.exe");
        EXPECT_EQ(GetForegroundWindow(), viewer);
        CloseWindowAndItsProcess(viewer);
    }
};

TEST_F(FullInstall, ImagesOnlyWithTheDefaults) {
    const ReleaseCase& release = Case();
    const std::string folder = DefaultFolder();
    std::vector<std::string> folders = LinkAndSettingsFolders();
    folders.push_back(folder);
    const InstallState before = CaptureInstallState(folders);

    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_NO_FATAL_FAILURE(WelcomePage());
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ExpectSheetButtons(kBackText, true, "&Weiter >", true, "&Beenden", true);
    ASSERT_NO_FATAL_FAILURE(Next(2));
    ASSERT_NO_FATAL_FAILURE(AssociationsPage());
    ASSERT_NO_FATAL_FAILURE(Next(3));
    ASSERT_NO_FATAL_FAILURE(ReadyPage());
    MessageBoxSeen question;
    ASSERT_NO_FATAL_FAILURE(InstallUntilTheQuestion(question));
    ASSERT_NO_FATAL_FAILURE(Answer(question, release.answer));
    ASSERT_EQ(m_robot->PageIndex(), 4);
    m_robot->Shot("page4");
    ASSERT_NO_FATAL_FAILURE(FinishPage());
    ASSERT_NO_FATAL_FAILURE(Finish(folder));

    const InstallState wizard = CaptureInstallState(folders);
    EXPECT_TRUE(MissingPayloadFiles(folder + "\\").empty());
    const std::string classes = "HKLM\\SOFTWARE\\Classes\\";
    EXPECT_EQ(ValueOf(wizard, classes + "Fotoquill\\shell\\open\\command", ""),
              "\"" + folder + "\\fqshow32.exe\" \"%1\"");
    EXPECT_TRUE(HasKey(wizard, classes + "Applications\\fqshow32.exe"));
    EXPECT_EQ(
        ValueOf(wizard, "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Fotoquill",
                "DisplayName"),
        "Fotoquill (remove only)");
    std::string settings = folder + "\\fqshow32.ini";
    if (release.answer == IDYES) {
        EXPECT_EQ(ValueOf(wizard, classes + ".jpg", ""), "Fotoquill.jpg");
        EXPECT_FALSE(HasKey(wizard, classes + ".avi")) << "only the image rows";
        EXPECT_EQ(ReadIniValue(settings, "Others", "INI_Folder"), "%APPDATA%\\Fotoquill");
    } else {
        EXPECT_FALSE(HasKey(wizard, classes + "Fotoquill.jpg"));
        EXPECT_FALSE(
            HasKey(wizard,
                   "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.jpg"));
        EXPECT_EQ(ReadIniValue(settings, "Others", "INI_Folder"), "");
        EXPECT_EQ(ReadIniValue(settings, "Language", "Lang"), "Deutsch");
    }

    // 33 files, their folders, the links and the keys: the capture sees the install.
    ASSERT_GT(StateChanges(before, wizard).size(), 50u);
    RestoreInstallState(before, wizard);
    ASSERT_EQ(StateChanges(before, CaptureInstallState(folders)), std::vector<std::string>{})
        << "the prefix could not be put back";
    ProcessResult unattended = RunSetup(release.unattended, FreshFolder("unattended_work"));
    ASSERT_TRUE(unattended.started);
    EXPECT_EQ(unattended.exitCode, 0u);
    const std::vector<std::string> byWizard = StateChanges(before, wizard);
    const std::vector<std::string> byCommandLine =
        StateChanges(before, CaptureInstallState(folders));
    EXPECT_EQ(OnlyIn(byWizard, byCommandLine), std::vector<std::string>{})
        << "left by the wizard only";
    EXPECT_EQ(OnlyIn(byCommandLine, byWizard), std::vector<std::string>{})
        << "left by /silent only";
}
}  // namespace
