#pragma once
// What the administrators' tests share: a work folder outside the machine snapshot (the
// temporary folder), the names in the temporary folder, and a program run to its end
// through the one message box it is expected to show.
#include <string>
#include <vector>

#include "tests/robot/message_boxes.h"

// A fresh, empty folder below the temporary folder, for a run's current folder and log.
std::string FreshWorkFolder(const std::string& name);

// The names in the temporary folder, sorted.
std::vector<std::string> TemporaryFolderNames();

struct BoxRun {
    MessageBoxSeen box;           // the box as read (window null when none came)
    unsigned long exitCode = 99;  // 99 when the program did not end
    bool otherWindow = false;     // a property sheet showed as well
};

// Starts `"program" arguments` in workDir, reads its first message box, presses OK and
// waits for the program to end.
BoxRun RunThroughMessageBox(const std::string& program, const std::string& arguments,
                            const std::string& workDir);
