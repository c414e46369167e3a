#pragma once
// Registers the installed viewer with the system: links, its own class, the
// "Applications" and uninstall entries, on Vista and later the default-program
// capabilities and the folder verb, then the chosen file types. Always returns 1;
// failures are silent and skip only what depended on them.
#include "registration/file_type_counts.h"

int RunRegistration(int associationsConfirmed, int anyAssociation, const char* targetFolder,
                    int startMenuGroup, int desktopShortcut, int thumbnailsShortcut, int allUsers,
                    const int associations[kFileTypeCount], int associateForAllUsers);

// Adds "NoOpenWith" to the classes of five packaged apps of Windows 8 and later.
void WriteNoOpenWithKeys();
