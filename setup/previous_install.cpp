#include "setup/previous_install.h"

#include "setup/bounded_text.h"
#include "setup/install_options.h"
#include "setup/previous_install_text.h"
#include "setup/registry_text.h"

int FindRegisteredFolder(char* folder) {
    folder[0] = '\0';
    char command[kFolderTextSize];
    if (!ReadRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command", nullptr,
                          command, sizeof command)) {
        return 0;
    }
    return FolderFromOpenCommand(command, folder) ? 1 : 0;
}

int DefaultInstallFolder(char* folder) {
    CopyText(folder, kFolderTextSize, "C:\\Fotoquill\\");
    char programFiles[kFolderTextSize];
    if (!ReadRegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                          programFiles, sizeof programFiles) ||
        programFiles[0] == '\0') {
        return 1;
    }
    char below[kFolderTextSize];
    if (FolderBelowProgramFiles(programFiles, below)) CopyText(folder, kFolderTextSize, below);
    return 1;
}
