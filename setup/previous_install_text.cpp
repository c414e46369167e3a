#include "setup/previous_install_text.h"

#include <cstring>

#include "common/bounded_text.h"
#include "setup/install_options.h"

bool FolderFromOpenCommand(const char* openCommand, char* out) {
    out[0] = '\0';
    if (openCommand[0] == '\0' || std::strstr(openCommand, "fqshow32.exe") == nullptr) return false;
    const char* path = openCommand;
    std::size_t pathLength = 0;
    if (openCommand[0] == '"') {
        ++path;
        pathLength = std::strcspn(path, "\"");
    } else {
        // Written by another tool without quotes: the path runs to the viewer's
        // name, which keeps its drive letter instead of dropping it as a quote.
        pathLength = static_cast<std::size_t>(std::strstr(openCommand, "fqshow32.exe") - openCommand) + 12;
    }
    // Drive and directory as a path splitter sees them: everything up to the last separator.
    std::size_t folderLength = 0;
    for (std::size_t i = 0; i < pathLength; ++i) {
        if (path[i] == '\\' || path[i] == '/') folderLength = i + 1;
    }
    if (folderLength == 0 && pathLength >= 2 && path[1] == ':') folderLength = 2;
    if (folderLength > static_cast<std::size_t>(kFolderTextSize) - 2) return false;
    std::memcpy(out, path, folderLength);
    if (folderLength == 0 || out[folderLength - 1] != '\\') out[folderLength++] = '\\';
    out[folderLength] = '\0';
    return true;
}

bool FolderBelowProgramFiles(const char* programFiles, char* out) {
    char folder[kFolderTextSize];
    bool fits = CopyText(folder, programFiles);
    std::size_t length = std::strlen(folder);
    if (length > 0 && folder[length - 1] != '\\') fits = fits && AppendText(folder, "\\");
    fits = fits && AppendText(folder, "Fotoquill");
    return fits && CopyText(out, kFolderTextSize, folder);
}
