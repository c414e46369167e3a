#pragma once
// The installed viewer's main window, found by its class: while it runs, neither
// program may replace or remove the viewer's files.
#include <windows.h>

constexpr const char* kViewerWindowClass = "Fotoquill";

// The viewer's top-level window with any title, or null when it does not run.
HWND FindViewerWindow();
