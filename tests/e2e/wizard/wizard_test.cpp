#include "tests/e2e/wizard/wizard_test.h"

#include "resources/resource_ids.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

const char* const kBackText = "< &Zur\374ck";
const char* const kCaption = "Fotoquill 32-bit Installation";
const char* const kQuitQuestion = "Installation beenden?";
const char* const kInvalidFolder = "Ung\xFCltiges Zielverzeichnis!";
// Octal escapes where a letter follows that a hex escape would swallow (\366 = \xF6, \374 = \xFC).
const char* const kAssociationQuestion =
    "Sie m\366chten die aktuellen Verkn\xFCpfungen \xE4ndern und einen oder mehrere Dateitypen "
    "mit Fotoquill verkn\xFCpfen!\n\nSind Sie sicher!?";
const char* const kViewerRunning =
    "Warnung: Fotoquill l\xE4uft!\nBeenden Sie bitte Fotoquill bevor Sie mit der Installation "
    "fortsetzen!";
const char* const kCannotCreateFolder =
    "Kann Zielverzeichnis nicht erstellen!\n\nBitte \374berpr\374fen Sie Ihre Schreibrechte und "
    "System-Policies!\n\nVersuchen Sie das Zielverzeichnis zuerst h\xE4ndisch zu erstellen.";

std::string TestedRelease() {
    char release[32] = "";
    GetEnvironmentVariableA("FQ_WINVER", release, sizeof release);
    return release[0] != '\0' ? release : "win7";
}

std::string DefaultFolder() {
    char programFiles[MAX_PATH] = "";
    GetEnvironmentVariableA("ProgramFiles", programFiles, sizeof programFiles);
    return std::string(programFiles) + "\\Fotoquill";
}

void WizardTest::TearDown() {
    m_press.reset();
    m_robot.reset();
    m_setup.Terminate();
}

void WizardTest::StartWizard(const std::string& arguments) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::string pictures = HostPathFromEnvironment("FQ_TEST_DIR", "pictures");
    CreateDirectoryA(pictures.c_str(), nullptr);
    char run[64] = "";
    GetEnvironmentVariableA("FQ_RUN_NAME", run, sizeof run);
    pictures += "\\" + (run[0] != '\0' ? std::string(run) : TestedRelease());
    CreateDirectoryA(pictures.c_str(), nullptr);
    pictures += "\\" + name;
    RemoveTree(pictures);
    CreateDirectoryA(pictures.c_str(), nullptr);
    m_work = FreshFolder("wizard_work");
    ASSERT_TRUE(m_setup.Start(SetupPath(), arguments, m_work));
    m_robot = std::make_unique<WizardRobot>(m_setup.id(), pictures);
    ASSERT_TRUE(m_robot->WaitForSheet(30000)) << "no wizard";
    ASSERT_EQ(m_robot->PageIndex(), 0);
}

void WizardTest::Next(int expectedPage) {
    ASSERT_TRUE(m_robot->Press(kNextButton, 30000)) << "Next could not be pressed";
    EXPECT_TRUE(m_robot->NoMessageBox());
    ASSERT_EQ(m_robot->PageIndex(), expectedPage);
    m_robot->Shot("page" + std::to_string(expectedPage));
}

void WizardTest::Back(int expectedPage) {
    ASSERT_TRUE(m_robot->Press(kBackButton)) << "Back could not be pressed";
    EXPECT_TRUE(m_robot->NoMessageBox());
    ASSERT_EQ(m_robot->PageIndex(), expectedPage);
    m_robot->Shot("page" + std::to_string(expectedPage));
}

MessageBoxSeen WizardTest::PressForMessageBox(HWND button) {
    m_press = std::make_unique<ButtonPress>(button);
    EXPECT_TRUE(m_press->started()) << "the button could not be pressed";
    return m_robot->WaitForMessageBox(20000);
}

void WizardTest::Answer(const MessageBoxSeen& box, int button) {
    ASSERT_NE(box.window, nullptr);
    ASSERT_TRUE(AnswerMessageBox(box.window, button));
    ASSERT_TRUE(m_press != nullptr && m_press->Finished(180000)) << "the handler did not return";
    m_press.reset();
}

void WizardTest::ExpectSheetButtons(const char* back, bool backEnabled, const char* next,
                                    bool nextEnabled, const char* exit, bool exitEnabled) {
    HWND buttons[] = {m_robot->SheetButton(kBackButton), m_robot->SheetButton(kNextButton),
                      m_robot->SheetButton(kExitButton)};
    const char* texts[] = {back, next, exit};
    bool enabled[] = {backEnabled, nextEnabled, exitEnabled};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(WindowText(buttons[i]), texts[i]);
        EXPECT_TRUE(IsShown(buttons[i]));
        EXPECT_EQ(IsWindowEnabled(buttons[i]) != FALSE, enabled[i]);
    }
}

void WizardTest::QuitWithYes() {
    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kExitButton));
    EXPECT_EQ(box.text, kQuitQuestion);
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDYES));
    EXPECT_TRUE(m_robot->WaitForSheetClosed(10000));
    EXPECT_TRUE(m_setup.WaitForExit(10000));
}

void WizardTest::GoToReadyPage() {
    for (int page = 1; page <= 3; ++page) ASSERT_NO_FATAL_FAILURE(Next(page));
}
