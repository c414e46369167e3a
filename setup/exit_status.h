#pragma once
// Exit statuses of the unattended road. The values are documented for
// administrators and never change; new ones go at the end.
enum class ExitStatus : int {
    Completed = 0,            // the install finished
    ViewerRunning = 1,        // a viewer window blocked the install; nothing was written
    InvalidTargetFolder = 2,  // the target folder was empty, could not be created, or is too long
    PayloadIncomplete = 3,    // at least one of the 33 payload files could not be written
    SetupRunning = 4,         // another install held the install lock; nothing was written
    // 5 is the uninstaller's "an install is running"; the setup leaves it unused.
    NoAdminRights = 6,  // the machine-wide keys cannot be written; nothing was written
    RestartNeeded = 7,  // the install completed; something finishes at the next restart
};
