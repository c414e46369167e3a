#include "setup/unattended_install.h"

#include <windows.h>

#include "common/install_lock.h"
#include "common/install_log.h"
#include "common/trace_log.h"
#include "common/viewer_window.h"
#include "registration/machine_rights.h"
#include "resources/resource_ids.h"
#include "setup/command_line.h"
#include "setup/install_driver.h"
#include "setup/messages.h"
#include "setup/previous_install.h"

namespace {
void LogMessage(int id) {
    char message[kMessageTextSize];
    LoadMessage(id, message);
    InstallLog::Append(message);
}
}  // namespace

ExitStatus RunUnattendedInstall(const char* commandLine) {
    // Without these rights the registration would fail key by key and the run still end 0.
    if (!CanWriteMachineKeys()) {
        Trace(
            "Keine Administratorrechte: die Schl\xFCssel unter HKEY_LOCAL_MACHINE sind nicht "
            "schreibbar");
        LogMessage(IDS_NO_ADMIN_RIGHTS);
        return ExitStatus::NoAdminRights;
    }
    // Held to the end of the run: a second install would move its files over ours.
    InstallLock lock;
    if (!lock.Acquire()) {
        Trace("Eine andere Installation h\xE4lt die Sperre");
        LogMessage(IDS_SETUP_RUNNING);
        return ExitStatus::SetupRunning;
    }
    if (FindViewerWindow() != nullptr) {
        Trace("Ein Fenster von Fotoquill ist offen");
        LogMessage(IDS_VIEWER_RUNNING);
        return ExitStatus::ViewerRunning;
    }
    InstallOptions options = {};
    if (!FindRegisteredFolder(options.targetFolder)) DefaultInstallFolder(options.targetFolder);
    ApplyCommandLineOptions(commandLine, options);
    options.silent = 1;

    switch (RunInstallWithOutcome(options)) {
        case InstallOutcome::Installed:
            return ExitStatus::Completed;
        case InstallOutcome::InvalidTargetFolder:
        case InstallOutcome::FolderNotCreated:
            return ExitStatus::InvalidTargetFolder;
        case InstallOutcome::PayloadIncomplete:
            break;
    }
    return ExitStatus::PayloadIncomplete;
}
