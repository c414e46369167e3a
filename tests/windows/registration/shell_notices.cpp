#include "tests/windows/registration/shell_notices.h"

#include <shlobj.h>

namespace {
constexpr UINT kShellNotice = WM_APP + 1;
constexpr const char* kWindowClass = "FqShellNoticeWatcher";
}  // namespace

ShellNotices::ShellNotices() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(0, kWindowClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               windowClass.hInstance, this);
    if (m_window == nullptr) return;
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SHChangeNotifyEntry everything = {nullptr, TRUE};
    m_registration = SHChangeNotifyRegister(m_window, SHCNRF_ShellLevel | SHCNRF_InterruptLevel,
                                            SHCNE_ASSOCCHANGED, kShellNotice, 1, &everything);
    Pump();
    m_associationChanges = 0;
}

ShellNotices::~ShellNotices() {
    if (m_registration != 0) SHChangeNotifyDeregister(m_registration);
    if (m_window != nullptr) DestroyWindow(m_window);
}

int ShellNotices::AssociationChanges() {
    Pump();
    return m_associationChanges;
}

void ShellNotices::Pump() {
    // Posted notices may trail the call that caused them by a moment.
    for (int round = 0; round < 5; ++round) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
}

LRESULT CALLBACK ShellNotices::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ShellNotices*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message == kShellNotice && (lParam & SHCNE_ASSOCCHANGED)) {
        ++self->m_associationChanges;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
