// A viewer window open while the wizard runs: a warning on every entry of the welcome page,
// and the install refused on the ready page before anything shows or is blocked.
#include <windows.h>

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/message_boxes.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
class RunningViewer : public WizardTest {
protected:
    // The warning of the welcome page's entry: read, pictured and confirmed.
    void ExpectWarning() {
        MessageBoxSeen box = m_robot->WaitForMessageBox();
        ASSERT_NE(box.window, nullptr) << "no warning";
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_EQ(box.text, kViewerRunning);
        EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
        ASSERT_TRUE(AnswerMessageBox(box.window, IDOK));
    }
};

TEST_F(RunningViewer, WarnsOnEveryWelcomeAndRefusesTheInstall) {
    ViewerStandIn viewer;
    ASSERT_TRUE(viewer.open());
    m_work = FreshFolder("wizard_work");
    ASSERT_TRUE(m_setup.Start(SetupPath(), "", m_work));
    m_robot = std::make_unique<WizardRobot>(m_setup.id());
    ASSERT_NO_FATAL_FAILURE(ExpectWarning());
    ASSERT_TRUE(m_robot->WaitForSheet());
    ASSERT_EQ(m_robot->PageIndex(), 0);

    // Back to the welcome page: the warning again.
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ButtonPress back(m_robot->SheetButton(kBackButton));
    ASSERT_NO_FATAL_FAILURE(ExpectWarning());
    ASSERT_TRUE(back.Finished(5000));
    ASSERT_EQ(m_robot->PageIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.text, kViewerRunning);
    EXPECT_FALSE(m_robot->Shown(IDC_INSTALL_NOTICE)) << "the notice stays hidden";
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDOK));
    EXPECT_EQ(m_robot->PageIndex(), 3);
    EXPECT_FALSE(m_robot->Shown(IDC_INSTALL_NOTICE));
    ExpectSheetButtons(kBackText, true, "&Weiter >", true, "&Beenden", true);
    EXPECT_FALSE(FolderExists(DefaultFolder())) << "nothing installed";
}
}  // namespace
