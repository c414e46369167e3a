#include "common/folder_chain.h"

#include <direct.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"

namespace {
// Changes into the folder and back; true when the folder could be entered.
bool CanEnter(const char* folder) {
    char current[kFolderTextSize];
    if (_getcwd(current, sizeof current) == nullptr) return false;
    if (_chdir(folder) != 0) return false;
    _chdir(current);
    return true;
}

void RebuildLevelByLevel(char* folder) {
    char built[kFolderTextSize] = "";
    std::size_t scan = 0;
    if (std::strlen(folder) >= 2 && folder[0] == '\\' && folder[1] == '\\') {
        CopyText(built, "\\\\");  // a network path keeps its two leading backslashes
        scan = 2;
    }
    std::size_t length = std::strlen(built);
    for (; folder[scan] != '\0' && scan < static_cast<std::size_t>(kFolderTextSize); ++scan) {
        if (folder[scan] != '\\') {
            if (length + 1 < sizeof built) built[length++] = folder[scan];
            built[length] = '\0';
            continue;
        }
        built[length] = '\0';
        TrimSpaces(built);
        // Existing levels, drives and network server/share levels fail harmlessly here.
        _mkdir(built);
        EnsureTrailingBackslash(built);
        length = std::strlen(built);
    }
    CopyText(folder, kFolderTextSize, built);
    EnsureTrailingBackslash(folder);
}
}  // namespace

int CreateFolderChain(char* folder) {
    if (folder[0] == '\0') return 0;
    TrimSpaces(folder);
    if (folder[0] == '\0') return 0;
    EnsureTrailingBackslash(folder);
    if (CanEnter(folder)) return 1;
    RebuildLevelByLevel(folder);
    return CanEnter(folder) ? 1 : 0;
}
