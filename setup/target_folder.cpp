#include "setup/target_folder.h"

#include "common/bounded_text.h"
#include "common/path_canonical.h"
#include "common/path_text.h"

bool CanonicalFolder(const char* typed, char* folder) {
    if (!CopyText(folder, kFolderTextSize, typed)) return false;
    TrimSpaces(folder);
    if (folder[0] == '\0') return false;
    EnsureTrailingBackslash(folder);
    return MakeCanonical(folder);
}
