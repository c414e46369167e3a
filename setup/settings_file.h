#pragma once
// The viewer's first-run defaults in its settings file "fqshow32.ini".
#include "setup/install_options.h"

// Writes the language and, unless one is set, the toolbar skin into the
// settings file in effect, and the pointer to a separate settings folder when
// the options name one. Failures are not reported.
void WriteFirstRunSettings(const InstallOptions& options);

// The separate settings folder that options.iniFolder names, expanded as the
// settings are written, in canonical form with a final backslash (folder: 260
// characters); false when none is usable: empty, too long or not absolute.
bool ExpandSettingsFolder(const char* iniFolder, char* folder);
