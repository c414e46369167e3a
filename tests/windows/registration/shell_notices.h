#pragma once
// Watches, from a hidden window of the test, for the shell's association-change event.
// (Wine does not broadcast the icon-setting change, so that one cannot be watched here.)
// Needs a display.
#include <windows.h>

class ShellNotices {
  public:
    ShellNotices();
    ~ShellNotices();
    ShellNotices(const ShellNotices&) = delete;
    ShellNotices& operator=(const ShellNotices&) = delete;

    bool Watching() const { return m_window != nullptr && m_registration != 0; }
    // Delivers what is pending, then the count since the watch began.
    int AssociationChanges();

  private:
    void Pump();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    ULONG m_registration = 0;
    int m_associationChanges = 0;
};
