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
    // An item of ours that stays for now (in use, a registry failure) and that a later run can
    // remove: the uninstaller, its record and the uninstall entry stay for that run.
    void Retry(const std::string& item, const char* reason);
    // An item of ours that goes at the next restart (status 7 when nothing is kept).
    void AtRestart(const std::string& item);
    // A remark that changes no status (no record found, a folder kept with the settings).
    void Note(const std::string& text);
    // A settings file kept because nobody asked to remove it: a remark, not a fault.
    void SettingsKept(const std::string& file);

    bool AnyKept() const { return !m_kept.empty(); }
    bool AnyAtRestart() const { return m_atRestart; }
    bool RetryNeeded() const { return !m_retryPaths.empty(); }
    // The items waiting for a later run, as paths or key names.
    const std::vector<std::string>& RetryPaths() const { return m_retryPaths; }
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
    std::vector<std::string> m_retryPaths;
    bool m_atRestart = false;
};

// Appends one entry to the uninstall log.
void AppendUninstallLog(const std::string& message);
