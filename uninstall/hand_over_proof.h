#pragma once
// Proof that a command line with the hand-over switches comes from our own
// original: a random token travels both on the command line and through a pipe
// whose read end only the started copy inherits. A command line alone, which
// anyone can write, proves nothing.
#include <windows.h>

#include <string>

#include "uninstall/uninstall_arguments.h"

// In the original: a fresh token and a pipe that holds it, its read end inheritable (the
// caller closes it once the copy is started). False when none could be made.
bool PrepareHandOverToken(std::string* token, HANDLE* inheritedReadEnd);

// In the copy: true only when the pipe named on the command line holds exactly the
// token the command line carries. Never waits.
bool HandOverProven(const UninstallArguments& arguments);
