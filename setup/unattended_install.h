#pragma once
// The unattended road: no window, choices from the command line, problems in the log.
#include "setup/exit_status.h"

ExitStatus RunUnattendedInstall(const char* commandLine);
