#pragma once
// What one uninstall removed and what it kept, for the exit status, the log
// "Fotoquill_Uninstall.log" in the user's temporary folder (the setup log's
// format) and the final message.
#include <string>
#include <vector>

constexpr const char* kUninstallLogName = "Fotoquill_Uninstall.log";

class UninstallReport {
public:
    void Removed() { ++m_removed; }
    // An item that stays although it is the setup's: changed, in use, or refused. Counts for
    // status 3.
    void Kept(const std::string& item, const char* reason);
    // A remark that changes no status (no record found, a folder kept with the settings).
    void Note(const std::string& text);
    // A settings file kept because nobody asked to remove it: a remark, not a fault.
    void SettingsKept(const std::string& file);

    bool AnyKept() const { return !m_kept.empty(); }
    int RemovedCount() const { return m_removed; }
    const std::vector<std::string>& KeptItems() const { return m_kept; }
    const std::vector<std::string>& Notes() const { return m_notes; }
    bool AnySettingsKept() const { return m_settingsKept; }

    // Appends every kept item and remark, then a closing summary, to the log.
    void WriteLog(int status) const;

private:
    int m_removed = 0;
    std::vector<std::string> m_kept;
    std::vector<std::string> m_notes;
    bool m_settingsKept = false;
};

// Appends one entry to the uninstall log.
void AppendUninstallLog(const std::string& message);
