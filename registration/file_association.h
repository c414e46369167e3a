#pragma once
// Registers one extension with the viewer: its class, and by Windows scheme the
// pointer from the extension to that class. Failures are silent; a key that
// cannot be opened or created skips only its own value.
#include "registration/os_version.h"

void RegisterExtension(const char* extension, const char* classSuffix, const char* openCommand,
                       const char* iconText, OsClass osClass, int forAllUsers, int ticked);
