#pragma once
// Drives the setup's wizard in another process as a person would: it knows the page shown,
// reads and sets the page's controls, presses the sheet's buttons, answers message boxes,
// and saves a picture of every page and message box it meets.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/robot/message_boxes.h"

// The sheet's buttons as the property-sheet control numbers them.
const int kBackButton = 0x3023;
const int kNextButton = 0x3024;
const int kExitButton = IDCANCEL;

class WizardRobot {
public:
    // shotFolder: where pictures go ("" for none); the names count up from 01.
    explicit WizardRobot(DWORD processId, std::string shotFolder = "");

    DWORD processId() const { return m_processId; }
    // Waits for the sheet to appear with a page; false after timeoutMs.
    bool WaitForSheet(unsigned long timeoutMs = 20000);
    HWND sheet() const { return m_sheet; }
    // True while the sheet window exists.
    bool SheetOpen() const;
    // True when the sheet closed within timeoutMs.
    bool WaitForSheetClosed(unsigned long timeoutMs);

    // The page shown and its index (PSM_GETCURRENTPAGEHWND, PSM_HWNDTOINDEX); -1 when none.
    HWND Page() const;
    int PageIndex() const;
    // The window of the page at index (created once it was first shown), else null.
    HWND PageAt(int index) const;
    // True when the page at index is shown within timeoutMs.
    bool WaitForPage(int index, unsigned long timeoutMs = 10000) const;

    // An item of the page shown, or of the page at index.
    HWND Item(int id) const;
    HWND ItemOf(int pageIndex, int id) const;
    // A button of the sheet: ID_WIZBACK, ID_WIZNEXT or 2 (the exit button).
    HWND SheetButton(int id) const;

    std::string Text(int id) const;
    bool Checked(int id) const;
    bool Enabled(int id) const;
    bool Shown(int id) const;
    // Clicks an item of the page shown and waits for its handler.
    bool ClickItem(int id);
    // Clicks a check box or radio until it shows the wanted state.
    bool SetChecked(int id, bool checked);
    bool SetText(int id, const std::string& text);

    // Presses a sheet button; Finished() tells when its handler returned (a message box
    // opened by the handler keeps it from returning until it is answered).
    bool Press(int sheetButton, unsigned long timeoutMs = 10000);

    // Waits for a message box, saves its picture, and reads it.
    MessageBoxSeen WaitForMessageBox(unsigned long timeoutMs = 10000);
    // True when no message box is open now.
    bool NoMessageBox() const;

    // Saves a picture of the sheet (or of window) as NN-name.bmp; returns its path or "".
    std::string Shot(const std::string& name, HWND window = nullptr);
    const std::vector<std::string>& shots() const { return m_shots; }

private:
    DWORD m_processId;
    std::string m_shotFolder;
    HWND m_sheet = nullptr;
    std::vector<std::string> m_shots;
};
