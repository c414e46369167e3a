#pragma once
// The 33 payload files installed as one transaction below a completed target
// folder (final backslash): all of them new, or the earlier files as they were.
#include <string>
#include <vector>

#include "common/file_swap.h"

class PayloadInstall {
  public:
    // Notes the levels of the target folder's chain that are missing now: call it
    // before the chain is created, so a failed install can remove them again.
    explicit PayloadInstall(const char* targetFolder);

    // Opens the journal, creates the subfolders and stages every file beside its
    // target in folder, the target folder as its chain was created (final backslash).
    // Stops at the first failure and then leaves everything as it found it.
    bool Stage(const char* folder);
    // Moves the staged files in; false with every file back as before.
    bool Swap();
    // Deletes the backups once the install is complete.
    CommitResult Commit();

  private:
    // Every file's target, staged and backup names, after the leftovers of earlier runs went.
    void Plan();

    SwapPlan m_plan;
    std::vector<int> m_steps;  // catalogue index of each entry of the plan
};
