#include "setup/settings_scratch_copy.h"

#include <windows.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/scratch_file.h"

SettingsScratchCopy::SettingsScratchCopy(const char* file) {
    if (!CopyText(m_file, file) || !ScratchPathBeside(m_file, m_scratch)) return;
    char folder[kFolderTextSize];
    CopyText(folder, m_scratch);
    char* name = std::strrchr(folder, '\\');
    if (name != nullptr) {
        name[1] = '\0';
        RemoveLeftoverScratchFiles(folder);
    }
    if (CopyFileA(m_file, m_scratch, FALSE)) {
        // The copy must stay writable to be changed; the file's own attributes
        // (read-only included) go back on before the move.
        m_attributes = GetFileAttributesA(m_scratch);
        if (m_attributes != INVALID_FILE_ATTRIBUTES && (m_attributes & FILE_ATTRIBUTE_READONLY)) {
            SetFileAttributesA(m_scratch, m_attributes & ~FILE_ATTRIBUTE_READONLY);
        }
        m_usable = true;
        return;
    }
    // No file yet: the profile calls create the copy. Any other failure (a full
    // disk, a locked file) writes nothing rather than risk the file.
    DWORD error = GetLastError();
    m_usable = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

SettingsScratchCopy::~SettingsScratchCopy() {
    if (m_scratch[0] == '\0') return;
    SetFileAttributesA(m_scratch, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(m_scratch);
}

int SettingsScratchCopy::Commit() {
    if (!m_usable) return 0;
    // Releases that cache settings files write the cache out now, before the move.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_scratch);
    // A read-only file refuses the move as it refused the change before.
    if (m_attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(m_scratch, m_attributes);
    if (!ReplaceWithScratch(m_scratch, m_file)) return 0;
    m_scratch[0] = '\0';
    return 1;
}
