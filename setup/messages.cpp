#include "setup/messages.h"

#include <windows.h>

void LoadMessage(int id, char* text, int textSize) {
    if (LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, textSize) <= 0) text[0] = '\0';
}
