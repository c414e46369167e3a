// The robot against a small wizard of known behaviour: what it reads and does must be exact
// before the setup's own tests can trust it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/robot/fixture_ids.h"
#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"
#include "tests/robot/setup_process.h"
#include "tests/robot/wizard_robot.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
class RobotTest : public testing::Test {
protected:
    void SetUp() override {
        m_shots = FreshFolder("robot_shots");
        ASSERT_TRUE(m_fixture.Start(BuildTreePath("tests/robot/robot_fixture.exe"), "", ""));
        m_robot = std::make_unique<WizardRobot>(m_fixture.id(), m_shots);
        ASSERT_TRUE(m_robot->WaitForSheet());
    }

    // Presses the fixture's question button and waits for the box it opens.
    MessageBoxSeen Ask(ButtonPress& press) {
        EXPECT_TRUE(press.started());
        return m_robot->WaitForMessageBox();
    }

    std::string m_shots;
    SetupProcess m_fixture;
    std::unique_ptr<WizardRobot> m_robot;
};

TEST_F(RobotTest, ReadsAndSetsTheControlsOfThePageShown) {
    EXPECT_EQ(m_robot->PageIndex(), 0);
    ASSERT_TRUE(m_robot->SetText(IDC_FIXTURE_EDIT, "C:\\Programme\\Fotoquill "));
    EXPECT_EQ(m_robot->Text(IDC_FIXTURE_EDIT), "C:\\Programme\\Fotoquill ");
    EXPECT_EQ(m_robot->Text(IDC_FIXTURE_BOX), "&Box");
    EXPECT_FALSE(m_robot->Checked(IDC_FIXTURE_BOX));
    EXPECT_TRUE(m_robot->SetChecked(IDC_FIXTURE_BOX, true));
    EXPECT_TRUE(m_robot->Checked(IDC_FIXTURE_BOX));
    // A disabled button cannot be pressed, as with a mouse.
    EXPECT_FALSE(IsWindowEnabled(m_robot->SheetButton(kBackButton)));
    EXPECT_FALSE(m_robot->Press(kBackButton));
    ASSERT_TRUE(m_robot->Press(kNextButton));
    EXPECT_TRUE(m_robot->WaitForPage(1));
    // The first page's controls are still read through the sheet.
    EXPECT_EQ(WindowText(m_robot->ItemOf(0, IDC_FIXTURE_EDIT)), "C:\\Programme\\Fotoquill ");
}

TEST_F(RobotTest, ReadsAndAnswersAQuestion) {
    ButtonPress first(m_robot->Item(IDC_FIXTURE_ASK));
    MessageBoxSeen box = Ask(first);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "Fixture");
    EXPECT_EQ(box.text, "Wirklich?");
    EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box.focusedButton, IDNO);
    EXPECT_FALSE(first.Finished(200)) << "the handler waits for the answer";
    AnswerWithEnter(box.window);
    ASSERT_TRUE(first.Finished(5000));
    EXPECT_EQ(m_robot->Text(IDC_FIXTURE_ANSWER), "no");

    ButtonPress second(m_robot->Item(IDC_FIXTURE_ASK));
    box = Ask(second);
    ASSERT_TRUE(AnswerMessageBox(box.window, IDYES));
    ASSERT_TRUE(second.Finished(5000));
    EXPECT_EQ(m_robot->Text(IDC_FIXTURE_ANSWER), "yes");
    EXPECT_TRUE(m_robot->NoMessageBox());
}

TEST_F(RobotTest, ReadsAndTicksTheRowsOfAListInTheOtherProcess) {
    ASSERT_TRUE(m_robot->Press(kNextButton));
    ASSERT_TRUE(m_robot->WaitForPage(1));
    HWND list = m_robot->Item(IDC_FIXTURE_LIST);
    std::vector<ListRow> rows = ReadListRows(list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "JPG/JPEG");
    EXPECT_EQ(rows[1].description, "Portable Network Graphics");
    EXPECT_EQ(rows[2].label, "GR\xDCN");
    EXPECT_EQ(rows[2].description, "Gr\xFCne Bilder *");
    EXPECT_EQ(rows[0].stateImage, 1);
    EXPECT_EQ(rows[1].stateImage, 2);
    ASSERT_TRUE(SetListRowChecked(list, 0, true));
    ASSERT_TRUE(SetListRowChecked(list, 1, false));
    rows = ReadListRows(list);
    EXPECT_EQ(rows[0].stateImage, 2);
    EXPECT_EQ(rows[1].stateImage, 1);
    EXPECT_EQ(ListColumnWidths(list), (std::vector<int>{100, 150}));
}

TEST_F(RobotTest, TitleBarCloseAsksAndIsKeptOrLetThrough) {
    CloseFromTitleBar(m_robot->sheet());
    MessageBoxSeen box = m_robot->WaitForMessageBox();
    ASSERT_NE(box.window, nullptr);
    ASSERT_TRUE(AnswerMessageBox(box.window, IDNO));
    Sleep(300);
    EXPECT_TRUE(m_robot->SheetOpen());
    EXPECT_TRUE(m_robot->NoMessageBox()) << "one question per close, no second one";

    CloseFromTitleBar(m_robot->sheet());
    box = m_robot->WaitForMessageBox();
    ASSERT_TRUE(AnswerMessageBox(box.window, IDYES));
    EXPECT_TRUE(m_robot->WaitForSheetClosed(5000));
    ASSERT_TRUE(m_fixture.WaitForExit(5000));
    DWORD code = 0;
    GetExitCodeProcess(m_fixture.handle(), &code);
    EXPECT_EQ(code, 1u);
}

TEST_F(RobotTest, SavesAPictureOfTheSheetAsShown) {
    std::string path = m_robot->Shot("fixture");
    ASSERT_FALSE(path.empty());
    std::string bytes = ReadWholeFile(path);
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    RECT rect = {};
    GetWindowRect(m_robot->sheet(), &rect);
    const BITMAPINFOHEADER* info = reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data() + 14);
    EXPECT_EQ(info->biWidth, rect.right - rect.left);
    EXPECT_EQ(info->biHeight, rect.bottom - rect.top);
    // Not a blank picture: a sheet shows more than one colour.
    std::string pixels = bytes.substr(54);
    EXPECT_NE(pixels.find_first_not_of(pixels[0]), std::string::npos);
    EXPECT_EQ(m_robot->shots(), (std::vector<std::string>{path}));
}
}  // namespace
