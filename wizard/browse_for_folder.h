#pragma once
// The system's folder dialog, opened on a given folder.
#include <windows.h>

// folder (260 characters) holds the start folder; on return 1 it holds the
// chosen folder with a final backslash where one fits. 0 when the dialog was
// cancelled or the choice has no file-system path; folder is then unchanged.
int BrowseForFolder(HWND owner, char* folder);
