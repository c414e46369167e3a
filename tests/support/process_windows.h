#pragma once
// Windows of other processes, and the viewer's window as a test puts it up itself.
#include <windows.h>

#include <string>

// The first visible top-level window of the process with that class name, else null.
HWND FindVisibleWindow(DWORD processId, const char* className);

// The executable of the process that owns the window, "" when it cannot be asked.
std::string ProgramOf(HWND window);

// Asks the window to close and waits up to ten seconds for its process to end.
void CloseWindowAndItsProcess(HWND window);

// A top-level window of the viewer's class "Fotoquill", as a running viewer has: the
// setup and the uninstaller look for it by class alone.
class ViewerStandIn {
public:
    ViewerStandIn();
    ~ViewerStandIn() { Close(); }
    ViewerStandIn(const ViewerStandIn&) = delete;
    ViewerStandIn& operator=(const ViewerStandIn&) = delete;

    bool open() const { return m_window != nullptr; }
    void Close();

private:
    HWND m_window = nullptr;
};
