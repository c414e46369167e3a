#include "common/scratch_file.h"

#include <windows.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/scratch_name.h"
#include "common/swap_names.h"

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

bool ReplaceWholeFile(const char* path, const std::string& text, bool flush) {
    char scratch[kFolderTextSize];
    if (!ScratchPathBeside(path, scratch)) return false;
    HANDLE file = CreateFileA(scratch, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool complete =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size() && (!flush || FlushFileBuffers(file));
    complete = CloseHandle(file) && complete;
    if (complete && ReplaceWithScratch(scratch, path)) return true;
    DeleteFileA(scratch);
    return false;
}

bool RemoveLeftoverScratchFiles(const char* folder) {
    char pattern[kFolderTextSize];
    if (!CopyText(pattern, folder) || !AppendText(pattern, "~fq_*")) return false;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return true;
    bool allGone = true;
    do {
        // The wildcard also matches short names and longer names; the exact pattern decides.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            !(IsScratchFileName(entry.cFileName) || IsSwapFileName(entry.cFileName)))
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
