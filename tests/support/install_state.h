#pragma once
// Everything an install may leave in the prefix, captured so that two installs can be
// compared and the prefix put back between them: the registry below the keys the setup
// writes, and the files (links read back through the shell) below the folders it writes.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

struct StateEntry {
    DWORD type = 0;  // a registry value's type; kKeyEntry, kFolderEntry or kFileEntry otherwise
    std::string
        data;  // the value's bytes; for a file its size and check sum, for a link its fields
};

const DWORD kKeyEntry = 0xFFFF0001;
const DWORD kFolderEntry = 0xFFFF0002;
const DWORD kFileEntry = 0xFFFF0003;

// Keyed by a readable path: "HKLM\SOFTWARE\Classes\.jpg" for a key, the key's path then
// " : name" for a value ("" for the default value), a file system path for a file or folder.
using InstallState = std::map<std::string, StateEntry>;

// The registry keys the setup writes below and the given folders, recursively.
InstallState CaptureInstallState(const std::vector<std::string>& folders);
// One line per entry that was added, removed or changed from before to after, sorted.
std::vector<std::string> StateChanges(const InstallState& before, const InstallState& after);
// Takes the prefix from after back to before: added keys, values, files and folders go,
// changed and removed values come back. (Changed file contents are not restored.)
void RestoreInstallState(const InstallState& before, const InstallState& after);

// The folders an install writes to besides its target: the links' folders of the current
// user and of all users, and the application-data settings folder.
std::vector<std::string> LinkAndSettingsFolders();
