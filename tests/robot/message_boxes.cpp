#include "tests/robot/message_boxes.h"

#include <commctrl.h>

#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"

namespace {
struct ChildSearch {
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchChildClass(HWND child, LPARAM parameter) {
    auto* search = reinterpret_cast<ChildSearch*>(parameter);
    if (ClassName(child) != search->className) return TRUE;
    search->found = child;
    return FALSE;
}

HWND FindChildOfClass(HWND parent, const char* className) {
    ChildSearch search = {className, nullptr};
    EnumChildWindows(parent, MatchChildClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

enum class DialogKind { Sheet, FolderDialog, MessageBox };

struct DialogSearch {
    DWORD processId;
    DialogKind kind;
    HWND found;
};

DialogKind KindOf(HWND dialog) {
    if (FindChildOfClass(dialog, WC_TABCONTROLA) != nullptr) return DialogKind::Sheet;
    if (FindChildOfClass(dialog, WC_TREEVIEWA) != nullptr) return DialogKind::FolderDialog;
    return DialogKind::MessageBox;
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<DialogSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window) || ClassName(window) != "#32770" ||
        KindOf(window) != search->kind) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

HWND FindDialog(DWORD processId, DialogKind kind) {
    DialogSearch search = {processId, kind, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct Buttons {
    std::vector<HWND> found;
};

BOOL CALLBACK CollectButton(HWND child, LPARAM parameter) {
    if (ClassName(child) == "Button" && IsWindowVisible(child)) {
        reinterpret_cast<Buttons*>(parameter)->found.push_back(child);
    }
    return TRUE;
}

std::vector<HWND> VisibleButtons(HWND box) {
    Buttons buttons;
    EnumChildWindows(box, CollectButton, reinterpret_cast<LPARAM>(&buttons));
    return buttons.found;
}

// The message text: the static control without an icon that holds the longest text.
BOOL CALLBACK LongestStatic(HWND child, LPARAM parameter) {
    auto* text = reinterpret_cast<std::string*>(parameter);
    if (ClassName(child) != "Static") return TRUE;
    std::string candidate = WindowText(child);
    if (candidate.size() > text->size()) *text = candidate;
    return TRUE;
}
}  // namespace

HWND FindPropertySheet(DWORD processId) {
    return FindDialog(processId, DialogKind::Sheet);
}
HWND FindMessageBox(DWORD processId) {
    return FindDialog(processId, DialogKind::MessageBox);
}
HWND FindFolderDialog(DWORD processId) {
    return FindDialog(processId, DialogKind::FolderDialog);
}

MessageBoxSeen ReadMessageBox(HWND box) {
    MessageBoxSeen seen;
    if (box == nullptr) return seen;
    seen.window = box;
    seen.caption = WindowText(box);
    EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&seen.text));
    HWND focus = FocusedControl(box);
    for (HWND button : VisibleButtons(box)) {
        seen.buttons.push_back(GetDlgCtrlID(button));
        if (button == focus) seen.focusedButton = seen.buttons.back();
    }
    return seen;
}

MessageBoxSeen WaitForMessageBox(DWORD processId, unsigned long timeoutMs) {
    for (unsigned long waited = 0;; waited += 50) {
        if (HWND box = FindMessageBox(processId)) {
            // The box is shown before its buttons have the focus; give it a moment to settle.
            Sleep(100);
            return ReadMessageBox(box);
        }
        if (waited >= timeoutMs) return {};
        Sleep(50);
    }
}

bool AnswerMessageBox(HWND box, int button) {
    for (HWND candidate : VisibleButtons(box)) {
        if (GetDlgCtrlID(candidate) == button) {
            // The box ends when the click's handler returns, so the press finishes at once.
            return Click(candidate, 10000);
        }
    }
    return false;
}

void AnswerWithEnter(HWND box) {
    HWND focus = FocusedControl(box);
    PressKey(focus != nullptr && GetAncestor(focus, GA_ROOT) == box ? focus : box, VK_RETURN);
    PostMessageA(box, WM_NULL, 0, 0);
}

bool WaitForWindowGone(HWND window, unsigned long timeoutMs) {
    for (unsigned long waited = 0;; waited += 50) {
        if (!IsWindow(window) || !IsWindowVisible(window)) return true;
        if (waited >= timeoutMs) return false;
        Sleep(50);
    }
}
