// Walks through a complete install with the setup's wizard, as a person would, and saves a
// picture of every page and message box on the way. Used by scripts/run.sh on machines
// without a display of their own.
// Usage: fq_robot.exe SETUP.EXE PICTURE_FOLDER
// Prints one line per step and per picture; exits 0 when the wizard reached its end.
#include <windows.h>

#include <cstdio>
#include <string>

#include "resources/resource_ids.h"
#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"
#include "tests/robot/setup_process.h"
#include "tests/robot/wizard_robot.h"

namespace {
const char* kPageNames[] = {"welcome", "whats-new", "associations", "ready", "finish"};

int Fail(const char* what) {
    printf("robot: %s\n", what);
    return 1;
}

// Reports a message box (pictured when it was found) and answers it: Yes to a question, else OK.
void Answer(const MessageBoxSeen& box) {
    printf("message box \"%s\": %s\n", box.caption.c_str(), box.text.c_str());
    bool question = false;
    for (int button : box.buttons) question = question || button == IDYES;
    AnswerMessageBox(box.window, question ? IDYES : IDOK);
    WaitForWindowGone(box.window, 5000);
}

// Presses Next and answers every message box until the page moves on or the press returns.
bool Next(WizardRobot& robot, unsigned long timeoutMs) {
    int from = robot.PageIndex();
    ButtonPress press(robot.SheetButton(kNextButton));
    if (!press.started()) return false;
    for (unsigned long waited = 0; waited < timeoutMs; waited += 100) {
        if (press.Finished(100)) break;
        MessageBoxSeen box = robot.WaitForMessageBox(0);
        if (box.window != nullptr) Answer(box);
    }
    return press.Finished(0) && robot.PageIndex() != from;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: fq_robot.exe SETUP.EXE PICTURE_FOLDER");
    CreateDirectoryA(argv[2], nullptr);
    SetupProcess setup;
    if (!setup.Start(argv[1], "", "")) return Fail("the setup did not start");
    WizardRobot robot(setup.id(), argv[2]);
    if (!robot.WaitForSheet(30000)) return Fail("no wizard appeared");

    for (int index = 0; index < 4; ++index) {
        MessageBoxSeen box = robot.WaitForMessageBox(300);
        if (box.window != nullptr) Answer(box);
        if (robot.PageIndex() != index) return Fail("the wizard left the expected page order");
        if (index == 2 && !robot.ClickItem(IDC_IMAGES_ONLY))
            return Fail("\"Nur Bilder\" could not be pressed");
        printf("page %d: %s\n", index, kPageNames[index]);
        robot.Shot(kPageNames[index]);
        if (!Next(robot, index == 3 ? 300000 : 20000)) return Fail("Next did not move on");
    }
    if (!robot.WaitForPage(4, 5000)) return Fail("the install did not reach the finish page");
    printf("page 4: %s\n", kPageNames[4]);
    robot.Shot(kPageNames[4]);
    // The FAQ is a web page: no browser is wanted on a test machine.
    robot.SetChecked(IDC_SHOW_FAQ, false);
    bool startViewer = robot.Checked(IDC_START_VIEWER);
    if (!robot.Press(kExitButton, 20000) || !robot.WaitForSheetClosed(10000)) {
        return Fail("the wizard did not close");
    }
    setup.WaitForExit(10000);
    if (startViewer) {
        HWND viewer = nullptr;
        for (int tries = 0; tries < 50 && viewer == nullptr; ++tries, Sleep(100)) {
            viewer = FindWindowA("Fotoquill", nullptr);
        }
        if (viewer != nullptr) {
            printf("viewer started: %s\n", WindowText(viewer).c_str());
            robot.Shot("viewer", viewer);
            PostMessageA(viewer, WM_CLOSE, 0, 0);
        } else {
            printf("viewer: no window\n");
        }
    }
    for (const std::string& shot : robot.shots()) printf("picture: %s\n", shot.c_str());
    return 0;
}
