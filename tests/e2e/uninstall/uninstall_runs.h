#pragma once
// Installs and uninstalls as an administrator runs them, and what they leave for
// the restart and in the log; shared by the uninstall tables.
#include <string>
#include <vector>

// The unattended setup into folder (final backslash); its exit status.
unsigned Install(const std::string& folder, const std::string& arguments);
// The installed uninstaller of folder, started from workDir; its exit status once every
// copy of it has ended.
unsigned Uninstall(const std::string& folder, const std::string& arguments,
                   const std::string& workDir = "C:\\e2e");
std::string UninstallLogPath();
// What is to be deleted at the next restart: WININIT.INI's "NUL=" lines on 95/98/Me, the
// pending renames without a target on the NT line.
std::vector<std::string> ScheduledDeletions();
// Whether the uninstall entry is there.
bool UninstallEntryExists();
// Writes a shell link whose stored target is target as written, %VAR% references
// included (Wine's SetPath would make such a path relative to the current folder).
bool WriteRawPathLink(const std::string& link, const std::string& target);
