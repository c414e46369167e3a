#pragma once
// Pictures of what the screen shows, for a person to look at after the run.
#include <windows.h>

#include <string>

// Saves the screen area of window (its frame included) as a 24-bit BMP file. Taken from the
// screen, not from the window: PrintWindow gives blank images under Wine.
bool SaveWindowImage(HWND window, const std::string& path);
