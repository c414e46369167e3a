#pragma once
// The shell's folder dialog of another process, answered as a person picks a folder.
#include <windows.h>

#include <string>

// Selects folder in the dialog's tree and presses OK; false when it could not be selected.
bool ChooseFolder(HWND dialog, const std::string& folder);
