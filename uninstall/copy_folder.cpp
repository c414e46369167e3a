#include "uninstall/copy_folder.h"

#include <windows.h>

#include "common/copy_folder_name.h"
#include "common/path_text.h"
#include "uninstall/private_folder_security.h"
#include "uninstall/random_bits.h"

namespace {
bool IsConsumerWindows() {
    return (GetVersion() & 0x80000000UL) != 0;
}
}  // namespace

std::string CreateCopyFolder() {
    char temp[kFolderTextSize];
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length >= sizeof temp) return "";
    EnsureTrailingBackslash(temp);
    PrivateFolderSecurity security;
    SECURITY_ATTRIBUTES* attributes = nullptr;
    if (!IsConsumerWindows()) {
        // Without its access list the folder would be open to the user's other programs.
        if (!security.Build()) return "";
        attributes = security.Attributes();
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[kCopyFolderNameSize];
        FormatCopyFolderName(RandomBits(), name);
        std::string folder = std::string(temp) + name + "\\";
        if (folder.size() >= static_cast<std::size_t>(kFolderTextSize) - 20) return "";
        if (CreateDirectoryA(folder.c_str(), attributes)) return folder;
    }
    return "";
}
