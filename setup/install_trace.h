#pragma once
// The install's lines of the /log= trace: the options as the install reads them, its
// decisions, and what it wrote. Each returns at once when no trace is open.
#include "setup/install_options.h"

// The options, the settings folder they lead to, and the associated rows by name.
void TraceInstallOptions(const InstallOptions& options);
// Each payload file below the folder (ending in a backslash) with its size, or as missing.
void TracePayloadFiles(const char* folder);
// The keys of the settings files as they stand after the install wrote them.
void TraceSettings(const InstallOptions& options);
