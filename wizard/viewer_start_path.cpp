#include "wizard/viewer_start_path.h"

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"

bool ComposeViewerStartPath(const char* folderText, char* path) {
    path[0] = '\0';
    char folder[kFolderTextSize];
    if (!CopyText(folder, folderText)) return false;
    // The install trimmed the folder the same way; blanks kept here would name no file.
    TrimSpaces(folder);
    std::size_t length = std::strlen(folder);
    if (length == 0) return false;
    char composed[kFolderTextSize];
    CopyText(composed, folder);
    bool fits = folder[length - 1] == '\\' || AppendText(composed, "\\");
    fits = fits && AppendText(composed, "fqshow32.exe");
    // A cut path could start some other program: start nothing instead.
    if (!fits) return false;
    return CopyText(path, kFolderTextSize, composed);
}
