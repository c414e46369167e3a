#pragma once
// One installation from an option record: target folder, payload, settings
// file, the association question and the hand-over to the registration.
#include "setup/install_options.h"

enum class InstallOutcome {
    Installed,
    InstalledAtRestart,   // installed; an earlier file held by a program goes at the restart
    InvalidTargetFolder,  // empty
    FolderNotCreated,     // cannot be created or entered, or too long for the payload
    PayloadIncomplete,    // not all 33 files installed; the earlier ones stand as they were
};

// Reports problems in a message box, or with options.silent in the install log.
// The caller holds the install lock (setup/install_lock.h): the run first puts
// right a swap that a killed install left in the target folder, then removes the
// scratch files that interrupted runs left in the folders it writes.
InstallOutcome RunInstallWithOutcome(const InstallOptions& options);

// 1 when the target folder exists and all 33 payload files were installed, else 0.
int RunInstall(const InstallOptions& options);
