#pragma once
// An install's files as one transaction: every new file is staged beside its
// target first, then swapped in (the old file moved aside to a backup name, the
// staged one moved to the target name), undone on failure and committed by
// deleting the backups. A journal in the target folder, written before the first
// staged file, lets a later run finish what a killed one began. Free of the OS:
// the file system comes in through SwapFileSystem.
#include <string>
#include <vector>

struct SwapEntry {
    std::string target;     // where the file belongs
    std::string staged;     // the new bytes, beside the target
    std::string backup;     // where the old file waits, beside the target
    bool replaces = false;  // something stood at target when the install staged
};

struct SwapPlan {
    std::string folder;                       // target folder, final backslash: holds the journal
    std::vector<std::string> createdFolders;  // created by this install, in creation order
    std::vector<SwapEntry> entries;           // in swap order
};

class SwapFileSystem {
  public:
    virtual ~SwapFileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsFolder(const std::string& path) = 0;
    // Renames a file; fails when something stands at `to`.
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    virtual bool Delete(const std::string& path) = 0;
    virtual bool DeleteAtRestart(const std::string& path) = 0;
    virtual void RemoveFolderIfEmpty(const std::string& path) = 0;
    // Replaces the file at path whole with text, or leaves it as it was.
    virtual bool WriteWhole(const std::string& path, const std::string& text) = 0;
};

// What the journal says of its swap.
enum class SwapState {
    Open,         // staging or swapping
    RollingBack,  // a failure is being undone
    Committed,    // every file is in; only the backups are left to delete
};

enum class CommitResult {
    Done,
    AtRestart,  // a backup is held by another program; it goes at the next restart
};

std::string SwapJournalPath(const SwapPlan& plan);

// Writes the journal of an open transaction; before it, nothing may be staged.
// False when it cannot be written, and then nothing may be.
bool OpenSwapJournal(const SwapPlan& plan, SwapFileSystem& files);

// Swaps every staged file in, then marks the journal committed. False when any
// step failed; every file is then back as before (AbandonSwap).
bool SwapIn(const SwapPlan& plan, SwapFileSystem& files);

// Marks the journal as rolling back, then rolls back: the way out of a failure.
void AbandonSwap(const SwapPlan& plan, SwapFileSystem& files);

// Puts back what the install found, whatever step it reached: backups return to their
// names, new and staged files go, then the journal and the created folders left empty.
// Runs again safely after an interruption. False when a file could not be put back;
// the journal then stays for a later run.
bool RollBack(const SwapPlan& plan, SwapFileSystem& files);

// Deletes the backups and the journal.
CommitResult Commit(const SwapPlan& plan, SwapFileSystem& files);

// What a later run does with a journal a killed install left: commits a committed swap
// and an open one whose every file is already in, rolls back any other.
void FinishInterruptedSwap(const SwapPlan& plan, SwapState state, SwapFileSystem& files);
