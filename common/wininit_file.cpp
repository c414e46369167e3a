#include "common/wininit_file.h"

#include <windows.h>

#include <string>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/scratch_file.h"
#include "common/wininit_text.h"

namespace {
// WININIT.INI is processed in real mode before Windows runs; it stays small.
constexpr DWORD kMaxWininitSize = 64 * 1024;

// The whole file, "" when it does not exist; false when it exists but cannot be read.
bool ReadWininit(const char* path, std::string* text) {
    text->clear();
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    DWORD size = GetFileSize(file, nullptr);
    bool ok = size != INVALID_FILE_SIZE && size <= kMaxWininitSize;
    if (ok && size > 0) {
        text->resize(size);
        DWORD read = 0;
        ok = ReadFile(file, &(*text)[0], size, &read, nullptr) && read == size;
    }
    CloseHandle(file);
    return ok;
}

}  // namespace

bool ScheduleDeletionInWininit(const char* path) {
    // WININIT.INI wants 8.3 names, and it is read in the OEM code page.
    char shortPath[kFolderTextSize];
    DWORD length = GetShortPathNameA(path, shortPath, sizeof shortPath);
    if (length == 0 || length >= sizeof shortPath) return false;
    CharToOemBuffA(shortPath, shortPath, length);

    char wininit[kFolderTextSize];
    UINT folder = GetWindowsDirectoryA(wininit, sizeof wininit);
    if (folder == 0 || folder >= sizeof wininit) return false;
    EnsureTrailingBackslash(wininit);
    if (!AppendText(wininit, "WININIT.INI")) return false;

    std::string text;
    if (!ReadWininit(wininit, &text)) return false;
    return ReplaceWholeFile(wininit, AddWininitDeletion(text, shortPath), true);
}
