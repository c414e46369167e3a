#include "common/scratch_file.h"

#include <windows.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/scratch_name.h"

bool ScratchPathBeside(const char* path, char* scratch) {
    if (!CopyText(scratch, kFolderTextSize, path)) return false;
    char* name = std::strrchr(scratch, '\\');
    char* folderEnd = name != nullptr ? name + 1 : scratch;
    *folderEnd = '\0';
    char scratchName[kScratchNameSize];
    FormatScratchName(GetCurrentProcessId(), scratchName);
    return AppendText(scratch, kFolderTextSize, scratchName);
}

bool ReplaceWithScratch(const char* scratch, const char* path) {
    if (MoveFileExA(scratch, path, MOVEFILE_REPLACE_EXISTING)) return true;
    if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return false;
    // Releases without MoveFileEx: the old file goes first.
    DeleteFileA(path);
    return MoveFileA(scratch, path) != FALSE;
}

bool RemoveLeftoverScratchFiles(const char* folder) {
    char pattern[kFolderTextSize];
    if (!CopyText(pattern, folder) || !AppendText(pattern, "~fq_*.tmp")) return false;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return true;
    bool allGone = true;
    do {
        // The wildcard also matches short names and longer names; the exact pattern decides.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            !IsScratchFileName(entry.cFileName))
            continue;
        char leftover[kFolderTextSize];
        if (!CopyText(leftover, folder) || !AppendText(leftover, entry.cFileName)) {
            allGone = false;
            continue;
        }
        SetFileAttributesA(leftover, FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(leftover)) allGone = false;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return allGone;
}
