#include "common/file_swap.h"

#include "common/swap_journal.h"
#include "common/swap_names.h"

namespace {
// One entry back to what the install found. Decides from what exists now, so a second
// run after an interrupted one picks up where it stopped.
bool RestoreEntry(const SwapEntry& entry, SwapFileSystem& files) {
    // A new file that is in use cannot be deleted but can still be renamed out of the way.
    auto clearTarget = [&] {
        if (!files.Exists(entry.target) || files.Delete(entry.target)) return true;
        return !files.Exists(entry.staged) && files.Move(entry.target, entry.staged);
    };
    if (entry.replaces) {
        // Without a backup the old file never left its place.
        if (files.Exists(entry.backup) &&
            !(clearTarget() && files.Move(entry.backup, entry.target)))
            return false;
    } else if (!files.Exists(entry.staged) && !clearTarget()) {
        // The staged file is gone only once it has been moved to the target name.
        return false;
    }
    if (files.Exists(entry.staged) && !files.Delete(entry.staged))
        files.DeleteAtRestart(entry.staged);
    return true;
}

void RemoveCreatedFolders(const SwapPlan& plan, SwapFileSystem& files) {
    for (auto folder = plan.createdFolders.rbegin(); folder != plan.createdFolders.rend(); ++folder)
        files.RemoveFolderIfEmpty(*folder);
}
}  // namespace

std::string SwapJournalPath(const SwapPlan& plan) {
    return plan.folder + kSwapJournalName;
}

bool OpenSwapJournal(const SwapPlan& plan, SwapFileSystem& files) {
    return files.WriteWhole(SwapJournalPath(plan), FormatSwapJournal(plan, SwapState::Open));
}

bool SwapIn(const SwapPlan& plan, SwapFileSystem& files) {
    bool swapped = true;
    for (std::size_t i = 0; swapped && i < plan.entries.size(); ++i) {
        const SwapEntry& entry = plan.entries[i];
        // A folder would move aside as readily as a file; it is no file of ours to replace.
        if (entry.replaces &&
            (files.IsFolder(entry.target) || !files.Move(entry.target, entry.backup)))
            swapped = false;
        swapped = swapped && files.Move(entry.staged, entry.target);
    }
    swapped = swapped && files.WriteWhole(SwapJournalPath(plan),
                                          FormatSwapJournal(plan, SwapState::Committed));
    if (!swapped) AbandonSwap(plan, files);
    return swapped;
}

void AbandonSwap(const SwapPlan& plan, SwapFileSystem& files) {
    // Once marked, an undo cut short is finished by the next run, never taken for a swap
    // that went through.
    files.WriteWhole(SwapJournalPath(plan), FormatSwapJournal(plan, SwapState::RollingBack));
    RollBack(plan, files);
}

bool RollBack(const SwapPlan& plan, SwapFileSystem& files) {
    bool restored = true;
    for (auto entry = plan.entries.rbegin(); entry != plan.entries.rend(); ++entry)
        restored = RestoreEntry(*entry, files) && restored;
    if (!restored) return false;
    // Subfolders go while the journal still stands; the folder holding it only after it.
    RemoveCreatedFolders(plan, files);
    if (files.Exists(SwapJournalPath(plan))) files.Delete(SwapJournalPath(plan));
    RemoveCreatedFolders(plan, files);
    return true;
}

void FinishInterruptedSwap(const SwapPlan& plan, SwapState state, SwapFileSystem& files) {
    // Staging completes before the first move, so an open journal whose staged files are all
    // gone and whose targets all stand names either no move yet or every move done: the
    // kill fell between the last move and the commit mark, or before any file was staged.
    bool complete = state == SwapState::Open;
    for (const SwapEntry& entry : plan.entries)
        complete = complete && !files.Exists(entry.staged) && files.Exists(entry.target);
    if (state == SwapState::Committed || complete)
        Commit(plan, files);
    else
        RollBack(plan, files);
}

CommitResult Commit(const SwapPlan& plan, SwapFileSystem& files) {
    CommitResult result = CommitResult::Done;
    // Every staged file has been moved in before the journal says committed; only backups remain.
    for (const SwapEntry& entry : plan.entries) {
        if (entry.replaces && files.Exists(entry.backup) && !files.Delete(entry.backup)) {
            files.DeleteAtRestart(entry.backup);
            result = CommitResult::AtRestart;
        }
    }
    if (files.Exists(SwapJournalPath(plan))) files.Delete(SwapJournalPath(plan));
    return result;
}
