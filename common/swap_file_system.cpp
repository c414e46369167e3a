#include "common/swap_file_system.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/scratch_file.h"
#include "common/swap_journal.h"
#include "common/swap_names.h"

namespace {
constexpr DWORD kMaxJournalSize = 64 * 1024;

bool ReadJournal(const std::string& path, std::string* text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // A journal read only in part would name only some of the files: all of it or nothing.
    char chunk[4096];
    DWORD got = 0;
    bool read = true;
    do {
        read = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != FALSE;
        if (read) text->append(chunk, got);
        read = read && text->size() <= kMaxJournalSize;
    } while (read && got > 0);
    CloseHandle(file);
    return read;
}
}  // namespace

bool WindowsSwapFiles::Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WindowsSwapFiles::IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsSwapFiles::Move(const std::string& from, const std::string& to) {
    return MoveFileA(from.c_str(), to.c_str()) != FALSE;
}

bool WindowsSwapFiles::Delete(const std::string& path) {
    // Only our own files come here; a read-only one is ours to delete all the same.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileA(path.c_str()) != FALSE;
}

bool WindowsSwapFiles::DeleteAtRestart(const std::string& path) {
    // The 95 line has no MoveFileEx; there the file stays until a later run sweeps it.
    return MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != FALSE;
}

void WindowsSwapFiles::RemoveFolderIfEmpty(const std::string& path) {
    RemoveDirectoryA(path.c_str());
}

bool WindowsSwapFiles::WriteWhole(const std::string& path, const std::string& text) {
    return ReplaceWholeFile(path.c_str(), text, false);
}

void RecoverInterruptedSwap(const char* folder) {
    std::string text;
    if (!ReadJournal(std::string(folder) + kSwapJournalName, &text)) return;
    SwapPlan plan;
    SwapState state = SwapState::Open;
    if (!ParseSwapJournal(text, folder, &plan, &state)) return;
    WindowsSwapFiles files;
    FinishInterruptedSwap(plan, state, files);
}
