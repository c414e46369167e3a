#pragma once
// The uninstaller's side of /log=FILE: the original makes FILE a full path (the copy
// runs elsewhere) and both append to it.
#include "uninstall/uninstall_arguments.h"

// Opens the trace the arguments name, the original first resolving it against its current
// folder, and writes the command line. A file that cannot be written costs one entry in the
// uninstaller's log and nothing else.
void StartUninstallTrace(const char* commandLine, UninstallArguments* arguments);
