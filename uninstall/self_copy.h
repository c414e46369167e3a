#pragma once
// A running program cannot delete its own file. The started uninstaller copies
// itself into a fresh temporary folder with a random name, starts the copy and
// waits for the exit status that the copy hands back; the copy, once the
// original has ended, removes the original and at last schedules itself.
#include <string>

#include "uninstall/uninstall_arguments.h"
#include "uninstall/uninstall_status.h"

// The folder of the running program, with a final backslash.
std::string OwnFolder();

// In the original: runs the copy and returns the status it handed back; -1 when no
// copy could be started (the caller then works in place).
int RunThroughCopy(const UninstallArguments& arguments, const std::string& installFolder);

// In the copy: hands the status to the waiting original.
void HandBackStatus(const UninstallArguments& arguments, UninstallStatus status);

// In the copy: waits until the original has ended and its file can go.
void WaitForOriginal(const UninstallArguments& arguments);

// In the copy: deletes the running file and its folder at the next restart
// (MoveFileEx on the NT line, the [rename] section of WININIT.INI on 95, 98 and Me).
void ScheduleOwnDeletion();
