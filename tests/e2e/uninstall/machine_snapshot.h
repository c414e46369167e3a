#pragma once
// What an install may change on a machine, written down so that two moments can
// be compared: every key and value below HKLM\Software and HKCU\Software (Wine's
// own key aside) and every file and folder on drive C: outside the Windows
// folder and the temporary folders.
#include <string>
#include <vector>

using MachineSnapshot = std::vector<std::string>;  // sorted lines

MachineSnapshot TakeSnapshot();

// "+line" for what is new in after, "-line" for what is gone, in sorted order.
std::vector<std::string> Difference(const MachineSnapshot& before, const MachineSnapshot& after);

// Waits until every running uninstaller (the original and its copy) has ended.
void WaitForUninstallers();
