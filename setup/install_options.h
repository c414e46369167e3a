#pragma once
// Every choice of one installation, filled either from the command line or by
// the wizard, and read by the install and registration drivers.
#include "common/path_text.h"
#include "registration/file_type_counts.h"

struct InstallOptions {
    char targetFolder[kFolderTextSize];  // may lack the final backslash, may carry blanks
    int startMenuGroup;
    int desktopShortcut;
    int thumbnailsShortcut;
    int allUsers;
    char iniFolder[kFolderTextSize];  // empty: the settings file lies in the target folder
    int associations[kFileTypeCount];
    int associateForAllUsers;
    int anyAssociation;  // set exactly when some element of associations is set
    int silent;
};
