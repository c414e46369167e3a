#pragma once
// The unattended road's only report channel: "Fotoquill_Install.log" in the
// current directory, appended to, Windows-1252 text with CR LF line ends.

constexpr const char* kInstallLogName = "Fotoquill_Install.log";

// Appends one entry in the log format below to the file at logPath.
void AppendLogEntry(const char* logPath, const char* message);

class InstallLog {
public:
    // Writes one entry (date - time: message, then a separator line) between one
    // open and one close. A file that cannot be opened drops the entry silently.
    static void Append(const char* message);
};
