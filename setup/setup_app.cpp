#include "setup/setup_app.h"

#include "resources/resource_ids.h"
#include "setup/command_line.h"
#include "setup/messages.h"
#include "setup/safe_dll_search.h"
#include "setup/unattended_install.h"

namespace {
SetupApp theApp;

// Placeholder until the wizard is built: the interactive road only tells the
// user how to install unattended.
void RunInteractiveRoad() {
    char caption[kMessageTextSize];
    LoadMessage(IDS_CAPTION, caption);
    MessageBoxA(nullptr,
                "Der Installationsassistent ist in dieser Vorabversion noch nicht enthalten.\n\n"
                "Bitte starten Sie die Installation mit der Option /silent.",
                caption, MB_ICONINFORMATION | MB_OK);
}
}  // namespace

BOOL SetupApp::InitInstance() {
    RestrictDllSearchToSystem();
    const char* commandLine = GetCommandLineA();
    if (HasSilentSwitch(commandLine)) {
        m_exitStatus = static_cast<int>(RunUnattendedInstall(commandLine));
    } else {
        // Only the road with windows needs the common controls.
        Enable3dControls();
        RunInteractiveRoad();
    }
    return FALSE;
}

int SetupApp::ExitInstance() { return m_exitStatus; }
