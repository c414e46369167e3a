#pragma once
// The swap's file system as Windows gives it, and the check every run of the
// setup and of the uninstaller makes first: a journal left by a killed install
// is finished (committed) or rolled back before anything else happens.
#include "common/file_swap.h"

class WindowsSwapFiles : public SwapFileSystem {
  public:
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;
    bool DeleteAtRestart(const std::string& path) override;
    void RemoveFolderIfEmpty(const std::string& path) override;
    bool WriteWhole(const std::string& path, const std::string& text) override;
};

// Acts on the journal in folder (final backslash), if there is one. Call it only
// while holding the install lock. A journal that cannot be read as ours is left alone.
void RecoverInterruptedSwap(const char* folder);
