#pragma once
// A settings file changed whole or not at all: the profile calls go to this
// run's scratch copy beside it, which then replaces the file in one move. An
// interruption leaves the file as it was and only the scratch copy behind.
#include "common/path_text.h"

class SettingsScratchCopy {
public:
    // Copies file (when it exists) to the scratch copy; leftovers of earlier runs
    // in its folder are removed first.
    explicit SettingsScratchCopy(const char* file);
    // An uncommitted scratch copy is deleted.
    ~SettingsScratchCopy();
    SettingsScratchCopy(const SettingsScratchCopy&) = delete;
    SettingsScratchCopy& operator=(const SettingsScratchCopy&) = delete;

    // False when the file exists but could not be copied: then nothing may be written.
    bool Usable() const { return m_usable; }
    // Where the profile calls go.
    const char* Path() const { return m_scratch; }
    // Moves the scratch copy over the file; 1 on success, else 0 and the file is unchanged.
    int Commit();

private:
    char m_file[kFolderTextSize] = "";
    char m_scratch[kFolderTextSize] = "";
    unsigned long m_attributes = 0xFFFFFFFFul;  // the file's, when it existed
    bool m_usable = false;
};
