#include "tests/robot/wizard_robot.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <utility>

#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"
#include "tests/robot/screenshot.h"

namespace {
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 10000, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

// Lets the other process paint what it just changed before a picture is taken.
void LetItPaint(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    SendWithin(window, WM_NULL, 0, 0);
    Sleep(300);
    SendWithin(window, WM_NULL, 0, 0);
}
}  // namespace

WizardRobot::WizardRobot(DWORD processId, std::string shotFolder)
    : m_processId(processId), m_shotFolder(std::move(shotFolder)) {
    // A pointer hovering over a link would recolour it in the pictures.
    SetCursorPos(0, 0);
}

bool WizardRobot::WaitForSheet(unsigned long timeoutMs) {
    for (unsigned long waited = 0;; waited += 50) {
        m_sheet = FindPropertySheet(m_processId);
        if (m_sheet != nullptr && PageIndex() >= 0) return true;
        if (waited >= timeoutMs) return false;
        Sleep(50);
    }
}

bool WizardRobot::SheetOpen() const {
    return m_sheet != nullptr && IsWindow(m_sheet);
}

bool WizardRobot::WaitForSheetClosed(unsigned long timeoutMs) {
    return WaitForWindowGone(m_sheet, timeoutMs);
}

HWND WizardRobot::Page() const {
    return SheetOpen() ? reinterpret_cast<HWND>(SendWithin(m_sheet, PSM_GETCURRENTPAGEHWND, 0, 0))
                       : nullptr;
}

int WizardRobot::PageIndex() const {
    HWND page = Page();
    if (page == nullptr) return -1;
    return static_cast<int>(
        SendWithin(m_sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
}

HWND WizardRobot::PageAt(int index) const {
    return SheetOpen() ? reinterpret_cast<HWND>(
                             SendWithin(m_sheet, PSM_INDEXTOHWND, static_cast<WPARAM>(index), 0))
                       : nullptr;
}

bool WizardRobot::WaitForPage(int index, unsigned long timeoutMs) const {
    for (unsigned long waited = 0;; waited += 50) {
        if (PageIndex() == index) return true;
        if (waited >= timeoutMs) return false;
        Sleep(50);
    }
}

HWND WizardRobot::Item(int id) const {
    HWND page = Page();
    return page != nullptr ? GetDlgItem(page, id) : nullptr;
}

HWND WizardRobot::ItemOf(int pageIndex, int id) const {
    HWND page = PageAt(pageIndex);
    return page != nullptr ? GetDlgItem(page, id) : nullptr;
}

HWND WizardRobot::SheetButton(int id) const {
    return SheetOpen() ? GetDlgItem(m_sheet, id) : nullptr;
}

std::string WizardRobot::Text(int id) const {
    return WindowText(Item(id));
}
bool WizardRobot::Checked(int id) const {
    return IsChecked(Item(id));
}
bool WizardRobot::Enabled(int id) const {
    return IsWindowEnabled(Item(id)) != FALSE;
}
bool WizardRobot::Shown(int id) const {
    return IsShown(Item(id));
}

bool WizardRobot::ClickItem(int id) {
    return Click(Item(id));
}

bool WizardRobot::SetChecked(int id, bool checked) {
    if (Checked(id) != checked && !ClickItem(id)) return false;
    return Checked(id) == checked;
}

bool WizardRobot::SetText(int id, const std::string& text) {
    return ReplaceText(Item(id), text.c_str());
}

bool WizardRobot::Press(int sheetButton, unsigned long timeoutMs) {
    return Click(SheetButton(sheetButton), timeoutMs);
}

MessageBoxSeen WizardRobot::WaitForMessageBox(unsigned long timeoutMs) {
    MessageBoxSeen seen = ::WaitForMessageBox(m_processId, timeoutMs);
    if (seen.window != nullptr) Shot("message", seen.window);
    return seen;
}

bool WizardRobot::NoMessageBox() const {
    return FindMessageBox(m_processId) == nullptr;
}

std::string WizardRobot::Shot(const std::string& name, HWND window) {
    if (m_shotFolder.empty()) return "";
    HWND target = window != nullptr ? window : m_sheet;
    LetItPaint(target);
    char file[64];
    snprintf(file, sizeof file, "%02u-%s.bmp", static_cast<unsigned>(m_shots.size() + 1),
             name.c_str());
    std::string path = m_shotFolder + "\\" + file;
    if (!SaveWindowImage(target, path)) return "";
    m_shots.push_back(path);
    return path;
}
