#pragma once
// Finding the windows another part of the test (or a child process) has shown.
#include <windows.h>

// The first visible top-level window of the process with that class name, else null.
HWND FindVisibleWindow(DWORD processId, const char* className);
