#pragma once
// The uninstaller's windows: the confirmation, the question about a running
// viewer and the final message. German texts from the string table.
#include <string>

#include "uninstall/uninstall_report.h"

// A string-table text of the uninstaller.
std::string LoadUninstallText(int id);

// The confirmation with No as the default and the settings check box (off). Returns
// true for Yes; removeSettings tells the box's state then.
bool ConfirmRemoval(bool* removeSettings);

// Asks to close the viewer; true for Retry.
bool AskToCloseViewer();

// A message box with the caption of the uninstaller.
void ShowUninstallMessage(const std::string& text, bool warning);

// What was removed, as the status says, and each kept item with its reason (the first
// few, then a pointer to the log).
std::string FinalMessage(const UninstallReport& report, bool haveRecord, int status);
