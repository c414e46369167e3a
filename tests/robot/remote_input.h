#pragma once
// Input delivered to another process's windows the way a person's mouse and keyboard would.
#include <windows.h>

#include <memory>

// A click on a button (BM_CLICK), sent from a worker thread: the robot learns when the
// button's handler has returned, and a handler that opens a modal message box blocks
// only the worker meanwhile.
class ButtonPress {
public:
    // Starts the click; a disabled or hidden button is not clicked (started() is false).
    explicit ButtonPress(HWND button);
    ~ButtonPress();
    ButtonPress(const ButtonPress&) = delete;
    ButtonPress& operator=(const ButtonPress&) = delete;

    bool started() const { return m_state != nullptr; }
    // True when the handler returned within timeoutMs.
    bool Finished(unsigned long timeoutMs) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Clicks button and waits until its handler returned; false when the button could not be
// clicked or the handler did not return within timeoutMs.
bool Click(HWND button, unsigned long timeoutMs = 10000);

// A key pressed and released on window (posted, as the keyboard would deliver it).
void PressKey(HWND window, UINT virtualKey);

// The control that has the keyboard focus in the thread owning window, else null.
HWND FocusedControl(HWND window);

// The title bar's close box of a top-level window (posted, as the window manager does).
void CloseFromTitleBar(HWND window);

// Types text into an edit control, replacing what it held; false when it is disabled or hidden.
bool ReplaceText(HWND edit, const char* text);
