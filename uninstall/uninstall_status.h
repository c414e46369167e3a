#pragma once
// Exit statuses of the uninstaller, the same with and without a window. The
// values are documented for administrators and never change; new ones go at the end.
enum class UninstallStatus : int {
    Removed = 0,        // everything removed (settings kept because not asked for do not count)
    ViewerRunning = 1,  // a Fotoquill window was open; nothing was removed
    NotInstalled = 2,   // no installation was found
    ItemsKept = 3,      // some items could not be removed or were kept because they changed
    Declined = 4,       // the user answered No
    SetupRunning = 5,   // an install holds the install lock; nothing was removed
    NoAdminRights = 6,  // the machine-wide keys cannot be written; nothing was removed
    RestartNeeded = 7,  // everything removed; something goes at the next restart
};
