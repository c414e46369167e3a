#pragma once
// Names of the files an install swaps with: each payload file is staged under a
// name of its own beside its target, and the file it replaces waits under a
// backup name until the install is committed. The process id keeps one run's
// names apart from a backup an earlier run left for deletion at the restart.
#include <cstdint>

// "~fq_" + 8 upper-case hex digits + "_" + 2 digits + ".new" or ".old", and the terminator.
constexpr int kSwapNameSize = 20;
// The journal in the target folder that names the files of a swap under way.
constexpr const char* kSwapJournalName = "~fq_journal.dat";

// Staged and backup names of payload step 1..99 of the run with this process id.
void FormatStagedName(std::uint32_t processId, int step, char* name);
void FormatBackupName(std::uint32_t processId, int step, char* name);

// True for a staged or a backup name of any run, in any case.
bool IsSwapFileName(const char* name);
