#include "setup/unattended_install.h"

#include <windows.h>

#include "resources/resource_ids.h"
#include "setup/command_line.h"
#include "setup/install_driver.h"
#include "setup/install_log.h"
#include "setup/messages.h"
#include "setup/previous_install.h"

ExitStatus RunUnattendedInstall(const char* commandLine) {
    if (FindWindowA("Fotoquill", nullptr) != nullptr) {
        char warning[kMessageTextSize];
        LoadMessage(IDS_VIEWER_RUNNING, warning);
        InstallLog::Append(warning);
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
