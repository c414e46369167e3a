#include "tests/robot/remote_input.h"

#include <thread>

struct ButtonPress::State {
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ~State() { CloseHandle(done); }
};

ButtonPress::ButtonPress(HWND button) {
    if (button == nullptr || !IsWindowVisible(button) || !IsWindowEnabled(button)) return;
    m_state = std::make_shared<State>();
    std::shared_ptr<State> state = m_state;
    // The worker keeps its own reference: a press that never returns (a test that gave up
    // on it) is left to end with the setup process.
    std::thread([state, button]() {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, 600000, &result);
        // Real input ends with a message in the queue; a modal loop told to end notices it then.
        PostMessageA(GetAncestor(button, GA_ROOT), WM_NULL, 0, 0);
        SetEvent(state->done);
    }).detach();
}

ButtonPress::~ButtonPress() = default;

bool ButtonPress::Finished(unsigned long timeoutMs) const {
    return m_state != nullptr && WaitForSingleObject(m_state->done, timeoutMs) == WAIT_OBJECT_0;
}

bool Click(HWND button, unsigned long timeoutMs) {
    ButtonPress press(button);
    return press.started() && press.Finished(timeoutMs);
}

void PressKey(HWND window, UINT virtualKey) {
    UINT scanCode = MapVirtualKeyA(virtualKey, 0);
    PostMessageA(window, WM_KEYDOWN, virtualKey, 1 | (scanCode << 16));
    PostMessageA(window, WM_KEYUP, virtualKey, 1 | (scanCode << 16) | 0xC0000000u);
}

HWND FocusedControl(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (!GetGUIThreadInfo(thread, &info)) return nullptr;
    return info.hwndFocus;
}

void CloseFromTitleBar(HWND window) {
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool ReplaceText(HWND edit, const char* text) {
    if (edit == nullptr || !IsWindowVisible(edit) || !IsWindowEnabled(edit)) return false;
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                               10000, &result) != 0;
}
