#include "tests/windows/setup/message_box_watcher.h"

#include "tests/support/process_windows.h"

MessageBoxWatcher::MessageBoxWatcher(int button) : m_button(button), m_thread([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() { Finish(); }

bool MessageBoxWatcher::Finish() {
    if (m_thread.joinable()) {
        m_stop = true;
        m_thread.join();
    }
    return m_seen;
}

void MessageBoxWatcher::Watch() {
    for (int attempt = 0; attempt < 200 && !m_stop; ++attempt) {
        HWND box = FindVisibleWindow(GetCurrentProcessId(), "#32770");  // the dialog class of message boxes
        if (box != nullptr) {
            char buffer[1024] = "";
            GetWindowTextA(box, buffer, sizeof buffer);
            m_caption = buffer;
            GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);  // the message box's text item
            m_text = buffer;
            m_seen = true;
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED), 0);
            return;
        }
        Sleep(50);
    }
}
