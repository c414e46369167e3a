#include "tests/windows/setup/message_box_watcher.h"

namespace {
struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM parameter) {
    Search* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (process == search->process && std::string(className) == "#32770" && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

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
        Search search = {GetCurrentProcessId(), nullptr};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            char buffer[1024] = "";
            GetWindowTextA(search.found, buffer, sizeof buffer);
            m_caption = buffer;
            GetDlgItemTextA(search.found, 0xFFFF, buffer, sizeof buffer);  // the message box's text item
            m_text = buffer;
            m_icon = GetDlgItem(search.found, 0x14) != nullptr;  // the icon item exists
            m_seen = true;
            PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED), 0);
            return;
        }
        Sleep(50);
    }
}
