#include "common/viewer_window.h"

HWND FindViewerWindow() {
    return FindWindowA(kViewerWindowClass, nullptr);
}
