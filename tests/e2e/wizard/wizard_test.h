#pragma once
// A wizard started for one test: the setup in a work folder of its own, the robot driving
// it, and a picture of every page and message box in the build tree
// (FQ_TEST_DIR/pictures/<run>/<suite>.<test>/, run as CMake names it).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/robot/remote_input.h"
#include "tests/robot/setup_process.h"
#include "tests/robot/wizard_robot.h"

// Texts of the setup in Windows-1252, as the robot reads them.
extern const char* const kBackText;             // "< &Zurück"
extern const char* const kCaption;              // every message box
extern const char* const kQuitQuestion;         // string 3
extern const char* const kInvalidFolder;        // string 5
extern const char* const kAssociationQuestion;  // string 9
extern const char* const kViewerRunning;        // string 10
extern const char* const kCannotCreateFolder;   // string 11

// The reported Windows release of the prefix ("win7" unless FQ_WINVER names another).
std::string TestedRelease();
// The folder the wizard proposes without an earlier installation: "<Program Files>\Fotoquill".
std::string DefaultFolder();

class WizardTest : public testing::Test {
protected:
    void TearDown() override;

    // Starts the setup (without arguments unless given) and waits for the welcome page.
    void StartWizard(const std::string& arguments = "");
    // Presses Next (or Back) and expects the page at index, with no message box on the way.
    void Next(int expectedPage);
    void Back(int expectedPage);
    // Presses a button whose handler asks something; returns the box, the press still waiting.
    MessageBoxSeen PressForMessageBox(HWND button);
    // Answers the box and expects the press that opened it to return.
    void Answer(const MessageBoxSeen& box, int button);
    // Expects the texts and states of the sheet's three buttons.
    void ExpectSheetButtons(const char* back, bool backEnabled, const char* next, bool nextEnabled,
                            const char* exit, bool exitEnabled);
    // Quits on the exit button, answering the question with Yes, and expects the setup to end.
    void QuitWithYes();
    // Walks from the welcome page to the ready page with the choices as they are.
    void GoToReadyPage();

    std::string m_work;
    SetupProcess m_setup;
    std::unique_ptr<WizardRobot> m_robot;
    std::unique_ptr<ButtonPress> m_press;  // the press that opened the open message box
};
