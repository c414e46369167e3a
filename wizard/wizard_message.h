#pragma once
// Message boxes of the wizard: a text of the string table under the caption
// "Fotoquill 32-bit Installation".
#include <windows.h>

// Shows string textId with the given buttons and icon; the button pressed.
int ShowWizardMessage(HWND owner, UINT textId, UINT type);
