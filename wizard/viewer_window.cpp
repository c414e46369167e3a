#include "wizard/viewer_window.h"

HWND FindViewerWindow() {
    return FindWindowExA(nullptr, nullptr, "Fotoquill", nullptr);
}
