#include "setup/administrator_messages.h"

#include <windows.h>

#include "resources/resource_ids.h"
#include "setup/messages.h"

namespace {
void ShowMessageBox(int textId, UINT icon) {
    // The help lists every option and status; the string table allows 4096 characters.
    char text[4096];
    char caption[kMessageTextSize];
    LoadMessage(textId, text, sizeof text);
    LoadMessage(IDS_CAPTION, caption);
    MessageBoxA(nullptr, text, caption, MB_OK | MB_SETFOREGROUND | icon);
}
}  // namespace

void ShowCommandLineHelp() {
    ShowMessageBox(IDS_COMMAND_LINE_HELP, MB_ICONINFORMATION);
}

void ShowNoAdminRightsMessage() {
    ShowMessageBox(IDS_NO_ADMIN_RIGHTS, MB_ICONSTOP);
}
