#pragma once
// The message boxes and dialogs another process shows: found, read and answered.
#include <windows.h>

#include <string>
#include <vector>

struct MessageBoxSeen {
    HWND window = nullptr;
    std::string caption;
    std::string text;
    std::vector<int> buttons;  // command ids of the visible buttons (IDOK, IDYES, IDNO ...)
    int focusedButton = 0;     // the button Enter would press
};

// The top-level property sheet of the process, else null.
HWND FindPropertySheet(DWORD processId);
// The first visible message box of the process (a dialog that is neither a property sheet
// nor a folder dialog), else null.
HWND FindMessageBox(DWORD processId);
// The visible folder dialog of the process (it holds the folder tree), else null.
HWND FindFolderDialog(DWORD processId);

// Waits up to timeoutMs for a message box and reads it; window is null when none came.
MessageBoxSeen WaitForMessageBox(DWORD processId, unsigned long timeoutMs);
MessageBoxSeen ReadMessageBox(HWND box);

// Presses the box's button with that command id (IDYES ...); false when it has none.
// By id, since the buttons' texts follow the system's language.
bool AnswerMessageBox(HWND box, int button);
// Presses Enter in the box: its default button answers.
void AnswerWithEnter(HWND box);
// True when the box disappeared within timeoutMs.
bool WaitForWindowGone(HWND window, unsigned long timeoutMs);
