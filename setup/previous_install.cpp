#include "setup/previous_install.h"

#include "common/bounded_text.h"
#include "registration/registry_key.h"
#include "setup/install_options.h"
#include "setup/previous_install_text.h"

namespace {
// A text value of a key opened for query only; false when either is missing or it does not fit.
bool ReadMachineText(const char* keyPath, const char* valueName, char* out, DWORD outSize) {
    RegistryKey key;
    return key.Open(HKEY_LOCAL_MACHINE, keyPath, KEY_QUERY_VALUE) == ERROR_SUCCESS &&
           key.QueryText(valueName, out, outSize) == ERROR_SUCCESS;
}
}  // namespace

int FindRegisteredFolder(char* folder) {
    folder[0] = '\0';
    char command[kFolderTextSize];
    if (!ReadMachineText("SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command", nullptr, command, sizeof command)) {
        return 0;
    }
    return FolderFromOpenCommand(command, folder) ? 1 : 0;
}

int DefaultInstallFolder(char* folder) {
    CopyText(folder, kFolderTextSize, "C:\\Fotoquill\\");
    char programFiles[kFolderTextSize];
    if (!ReadMachineText("Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", programFiles,
                         sizeof programFiles) ||
        programFiles[0] == '\0') {
        return 1;
    }
    char below[kFolderTextSize];
    if (FolderBelowProgramFiles(programFiles, below)) CopyText(folder, kFolderTextSize, below);
    return 1;
}
