#pragma once
// Pictures of windows on the screen for looking at the wizard afterwards.
#include <windows.h>

#include <string>

// Copies the screen area of window into a 24-bit BMP file; false when it failed.
bool SaveWindowPicture(HWND window, const std::string& path);
