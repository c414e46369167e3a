#include "uninstall/settings_pointer.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/env_expansion.h"
#include "common/environment_variable.h"
#include "common/path_text.h"

namespace {}  // namespace

std::string PointedSettingsFolder(const std::string& installFolder) {
    char file[kFolderTextSize];
    if (!CopyText(file, installFolder.c_str()) || !AppendText(file, "fqshow32.ini")) return "";
    char pointer[kFolderTextSize] = "";
    GetPrivateProfileStringA("Others", "INI_Folder", "", pointer, sizeof pointer, file);
    char folder[kFolderTextSize];
    if (!ExpandEnvironmentReferences(pointer, LookUpEnvironment, folder, sizeof folder)) return "";
    // The setup trims the same way before it creates the folder.
    TrimSpaces(folder);
    if (folder[0] == '\0') return "";
    EnsureTrailingBackslash(folder);
    return folder;
}
