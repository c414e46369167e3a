#include "wizard/browse_folder_rule.h"

#include <strings.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"

bool CompleteBrowsedFolder(char* folder) {
    char text[kFolderTextSize];
    CopyText(text, folder);
    std::size_t length = std::strlen(text);
    if (length == 0 || text[length - 1] != '\\') {
        if (!AppendText(text, "\\")) return false;
        ++length;
    }
    // The backslash that opens the last folder name, searched from the second-to-last character.
    long opening = -1;
    for (long i = static_cast<long>(length) - 2; i >= 0; --i) {
        if (text[i] == '\\') {
            opening = i;
            break;
        }
    }
    bool ownFolder = opening > 0 && strcasecmp(text + opening, "\\fotoquill\\") == 0;
    bool append = (opening > 0 && !ownFolder) || length == 3;
    if (append && !AppendText(text, "Fotoquill\\")) return false;
    return CopyText(folder, kFolderTextSize, text);
}
