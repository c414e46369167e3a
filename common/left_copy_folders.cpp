#include "common/left_copy_folders.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/copy_folder_name.h"
#include "common/path_text.h"

namespace {
constexpr ULONGLONG kYoungFolderAge = 10ULL * 60 * 10000000;  // ten minutes in 100 ns

ULONGLONG Ticks(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
}  // namespace

void RemoveLeftCopyFolders() {
    char temp[kFolderTextSize];
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length >= sizeof temp) return;
    EnsureTrailingBackslash(temp);
    char pattern[kFolderTextSize];
    if (!CopyText(pattern, temp) || !AppendText(pattern, "fqu*")) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
            !IsCopyFolderName(entry.cFileName) ||
            Ticks(now) - Ticks(entry.ftLastWriteTime) < kYoungFolderAge)
            continue;
        char folder[kFolderTextSize];
        // Only an empty folder goes: a copy still running keeps its file in it.
        if (CopyText(folder, temp) && AppendText(folder, entry.cFileName)) RemoveDirectoryA(folder);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}
