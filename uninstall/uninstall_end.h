#pragma once
// The last steps of an uninstall that left nothing for a later run: the uninstall
// entry, the record, the original uninstaller and the folders that hold it. The
// original's file can only go once the original has ended, after the status went
// back to it, so what would stop these steps is found out beforehand.
#include <string>
#include <vector>

#include "uninstall/removal_context.h"

struct EndPlan {
    std::vector<std::string> folders;  // the installation chain that is to go, deepest first
    bool restartNeeded = false;        // a folder is in use (a current folder): it goes at restart
};

// Checks the uninstall entry (a failure is an item for a later run) and each folder
// of the installation chain: a file of someone else's keeps it and those above it
// (reported), one in use as a current folder is to go at the next restart.
EndPlan PlanEnd(const RemovalContext& context);

// After the original has ended: the uninstall entry, the record, the original's file,
// then the planned folders; what cannot go now is scheduled for the restart where
// the system can, else reported.
void RunEnd(const RemovalContext& context, const EndPlan& plan);
