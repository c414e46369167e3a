// Another install running when the wizard's Next on the ready page comes: the wizard says so
// before anything starts, stays on the page, and installs once the other has finished.
#include <windows.h>

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/message_boxes.h"
#include "tests/support/prefix_files.h"

namespace {
// The lock every install holds while it runs, under the name the setup tries first.
const char* const kInstallMutex = "Global\\FotoquillInstallation";
const char* const kSetupRunning = "Warnung: Fotoquill Setup l\xE4uft bereits!";

using SetupRunning = WizardTest;

TEST_F(SetupRunning, ReadyPageRefusesWhileAnotherInstallRunsAndInstallsAfterIt) {
    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());

    HANDLE other = CreateMutexA(nullptr, FALSE, kInstallMutex);
    ASSERT_NE(other, nullptr);
    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, kSetupRunning);
    EXPECT_FALSE(m_robot->Shown(IDC_INSTALL_NOTICE)) << "the notice stays hidden";
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDOK));
    EXPECT_EQ(m_robot->PageIndex(), 3);
    ExpectSheetButtons(kBackText, true, "&Weiter >", true, "&Beenden", true);
    EXPECT_FALSE(FolderExists(DefaultFolder())) << "nothing installed while the other runs";

    CloseHandle(other);
    ASSERT_NO_FATAL_FAILURE(Next(4));
    EXPECT_TRUE(FileExists(DefaultFolder() + "\\fqshow32.exe"));
}
}  // namespace
