#pragma once
// Every choice of one installation, filled either from the command line or by
// the wizard, and read by the install and registration drivers.
#include "registration/file_type_counts.h"

constexpr int kFolderTextSize = 260;  // folder and file texts, terminator included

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
