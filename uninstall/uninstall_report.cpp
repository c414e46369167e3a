/*
 * Gathers one run's outcome in memory: the removed count, kept items with their reasons, paths
 * that a later run can retry, remarks, and flags for restart and kept settings. Kept items and
 * remarks go to the trace as they arrive. WriteLog appends them to the uninstall log in the
 * temporary folder, followed by a summary line.
 */
#include "uninstall/uninstall_report.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/install_log.h"
#include "common/path_text.h"
#include "common/text_format.h"
#include "common/trace_log.h"

void UninstallReport::Kept(const std::string& item, const char* reason) {
    Trace("Bleibt: %s (%s)", item.c_str(), reason);
    // Stored as "item (reason)", the form used by the final message and the log.
    m_kept.push_back(item + " (" + reason + ")");
}

void UninstallReport::Retry(const std::string& item, const char* reason) {
    // A retry item is also a kept item, so it too makes the status ItemsKept.
    Kept(item, reason);
    m_retryPaths.push_back(item);
}

void UninstallReport::AtRestart(const std::string& item) {
    m_notes.push_back(
        "Wird beim n\xE4"
        "chsten Neustart entfernt: " +
        item);
    m_atRestart = true;
}

void UninstallReport::Note(const std::string& text) {
    Trace("Hinweis: %s", text.c_str());
    m_notes.push_back(text);
}

void UninstallReport::SettingsKept(const std::string& file) {
    m_notes.push_back("Einstellungen behalten: " + file);
    m_settingsKept = true;
}

void AppendUninstallLog(const std::string& message) {
    char path[kFolderTextSize];
    DWORD length = GetTempPathA(sizeof path, path);
    // When the temporary path is unavailable or too long, or the name does not fit, the entry is
    // dropped without notice.
    if (length == 0 || length >= sizeof path || !AppendText(path, kUninstallLogName)) return;
    AppendLogEntry(path, message.c_str());
}

void UninstallReport::WriteLog(int status) const {
    for (const std::string& note : m_notes) AppendUninstallLog(note);
    for (const std::string& item : m_kept) AppendUninstallLog("Nicht entfernt: " + item);
    char summary[160];
    FormatText(summary, sizeof summary,
               "Deinstallation beendet: %d Eintr\xE4ge entfernt, %d nicht entfernt, Status %d",
               m_removed, static_cast<int>(m_kept.size()), status);
    AppendUninstallLog(summary);
}
