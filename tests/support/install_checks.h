#pragma once
// What a complete installation folder must hold.
#include <string>
#include <vector>

// Paths below the installation folder of all 33 payload files.
std::vector<std::string> PayloadRelativePaths();
// The payload files missing below folder (which ends with a backslash).
std::vector<std::string> MissingPayloadFiles(const std::string& folder);
// Names of the scratch files ("~fq_*") in folder and its subfolders, relative to folder.
std::vector<std::string> ScratchFilesBelow(const std::string& folder);
// The log in workDir, or "" when there is none.
std::string ReadLog(const std::string& workDir);
// Number of entries (separator lines) in a log.
int CountLogEntries(const std::string& log);
