#pragma once
// The installed viewer's main window, found by its class "Fotoquill".
#include <windows.h>

// The viewer's top-level window with any title, or null when it does not run.
HWND FindViewerWindow();
