/*
 * Carries one uninstall through its stages on a shared RemovalContext whose report pointer lets
 * every removal helper record into m_report. Run takes the install lock, repairs an interrupted
 * swap, waits for the viewer to close, reads the record, checks that something is installed here
 * and asks for confirmation. It then removes the registration, links, files and empty folders
 * before Conclude picks the status. When Conclude plans the end (the entry, the record, the
 * original uninstaller and its folders), m_endPending holds back the log until Finish runs those
 * steps after the original has exited. Otherwise the record is rewritten for a later run.
 */
#include "uninstall/uninstall_run.h"

#include <windows.h>
#include <objbase.h>

#include <vector>

#include "common/path_canonical.h"
#include "common/path_checks.h"
#include "common/swap_file_system.h"
#include "common/text_format.h"
#include "common/viewer_window.h"
#include "record/install_record_file.h"
#include "uninstall/file_removal.h"
#include "uninstall/link_removal.h"
#include "uninstall/junction_check.h"
#include "uninstall/record_rewrite.h"
#include "uninstall/shell_folders.h"
#include "uninstall/registry_removal.h"
#include "uninstall/settings_pointer.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstall_ids.h"

namespace {
constexpr std::size_t kMaxRecordSize = 1024 * 1024;

// COM for the shell-link object, released with the scope.
class ComScope {
  public:
    ComScope() : m_ready(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComScope() {
        if (m_ready) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool m_ready;
};

// Kept items outrank a restart: one kept item plus a pending restart gives ItemsKept (3), not
// RestartNeeded (7).
UninstallStatus StatusOf(const UninstallReport& report, bool restartPlanned) {
    if (report.AnyKept()) return UninstallStatus::ItemsKept;
    if (restartPlanned || report.AnyAtRestart()) return UninstallStatus::RestartNeeded;
    return UninstallStatus::Removed;
}

std::string LineNumberText(int number) {
    char text[48];
    FormatText(text, sizeof text, "Installationsdaten, Zeile %d: ", number);
    return text;
}
}  // namespace

Uninstallation::Uninstallation(const UninstallArguments& arguments,
                               const std::string& installFolder, bool inPlace)
    : m_arguments(arguments), m_inPlace(inPlace) {
    // Compared in one form with the record and the registration, whatever spelling started us.
    m_context.installFolder = CanonicalPath(installFolder);
    // The trailing backslash lets names be appended directly, as in installFolder +
    // kInstallRecordName.
    if (!m_context.installFolder.empty() && m_context.installFolder.back() != '\\')
        m_context.installFolder += '\\';
    // The switch gives the starting value; the confirmation's check box can only add to it (see
    // Run).
    m_context.removeSettings = arguments.removeSettings;
    m_context.report = &m_report;
}

bool Uninstallation::ViewerClosed() {
    // Each Retry looks for the window again; a silent run or Cancel gives up at once.
    while (FindViewerWindow() != nullptr) {
        if (m_arguments.silent || !AskToCloseViewer()) return false;
    }
    return true;
}

// Only a record that is not there is no record: one we cannot read may name what no
// rule without it would find, so nothing is removed then.
Uninstallation::RecordState Uninstallation::ReadRecord() {
    std::string path = m_context.installFolder + kInstallRecordName;
    if (IsGone(path)) return RecordState::Missing;
    std::string text;
    std::vector<RefusedEntry> refused;
    // The settings folder the installation points to is canonicalised like the install folder
    // before the parser compares record entries with it.
    std::string pointed = PointedSettingsFolder(m_context.installFolder);
    if (!pointed.empty()) pointed = CanonicalPath(pointed);
    if (!ReadWholeFile(path.c_str(), kMaxRecordSize, &text) ||
        !ParseInstallRecord(text, m_context.installFolder, pointed, &m_context.record, &refused,
                            CanonicalPath)) {
        // The partly filled record is cleared so that nothing from an unreadable file is acted on.
        m_context.record = InstallRecord{};
        return RecordState::Unreadable;
    }
    m_context.haveRecord = true;
    // Refused lines become kept items, for example "Installationsdaten, Zeile 7: " plus the line
    // and its reason, which raises the status to ItemsKept.
    for (const RefusedEntry& entry : refused)
        m_report.Kept(LineNumberText(entry.lineNumber) + entry.line, entry.reason.c_str());
    return RecordState::Read;
}

UninstallStatus Uninstallation::Run() {
    // Without the lock nothing has been touched yet, so the run stops before any change.
    if (!m_lock.Acquire()) {
        AppendUninstallLog(LoadUninstallText(IDS_INSTALL_RUNNING));
        if (!m_arguments.silent) ShowUninstallMessage(LoadUninstallText(IDS_INSTALL_RUNNING), true);
        return UninstallStatus::SetupRunning;
    }
    // A killed install's swap is put right first, so what follows sees one installation.
    RecoverInterruptedSwap(m_context.installFolder.c_str());
    if (!ViewerClosed()) {
        AppendUninstallLog(LoadUninstallText(IDS_VIEWER_REFUSAL));
        return UninstallStatus::ViewerRunning;
    }
    // A missing record lets the run go on; an unreadable one stops it with ItemsKept before
    // anything is removed.
    if (ReadRecord() == RecordState::Unreadable) {
        std::string text = LoadUninstallText(IDS_RECORD_UNREADABLE);
        AppendUninstallLog(text + " " + m_context.installFolder + kInstallRecordName);
        if (!m_arguments.silent) ShowUninstallMessage(text, true);
        return UninstallStatus::ItemsKept;
    }
    std::string registered = RegisteredInstallFolder();
    bool registeredHere =
        !registered.empty() && IsSamePath(CanonicalPath(registered), m_context.installFolder);
    // Something counts as installed only in a plain absolute folder that has a record, the
    // registration pointing at it, or a payload file in it.
    if (!IsPlainAbsolutePath(m_context.installFolder) ||
        (!m_context.haveRecord && !registeredHere && !AnyPayloadFileIn(m_context.installFolder))) {
        AppendUninstallLog(LoadUninstallText(IDS_NOT_INSTALLED) + " " + m_context.installFolder);
        if (!m_arguments.silent) ShowUninstallMessage(LoadUninstallText(IDS_NOT_INSTALLED), true);
        return UninstallStatus::NotInstalled;
    }
    // A later installation elsewhere owns the registration now; it must keep working.
    if (!registered.empty() && !registeredHere) {
        // This skips RemoveRegistration below and the uninstall entry in the end, and the kept
        // item makes the status ItemsKept.
        m_context.registryIsOurs = false;
        m_report.Kept("Registrierung", ("geh\xF6rt zur Installation in " + registered).c_str());
    }
    if (!m_arguments.silent) {
        bool boxTicked = false;
        if (!ConfirmRemoval(&boxTicked)) {
            AppendUninstallLog("Deinstallation vom Benutzer abgebrochen.");
            return UninstallStatus::Declined;
        }
        // The box can turn removal of settings on but never off; a silent run keeps the switch's
        // value.
        m_context.removeSettings = m_context.removeSettings || boxTicked;
    }

    m_context.shellFolders = ShellFolders();
    if (m_context.registryIsOurs) RemoveRegistration(m_context);
    {
        // COM is initialised only around RemoveLinks and released when the block ends.
        ComScope com;
        RemoveLinks(m_context);
    }
    RemoveInstalledFiles(m_context);
    RemoveEmptyFolders(m_context);
    if (!m_context.haveRecord) m_report.Note(LoadUninstallText(IDS_NO_RECORD));

    UninstallStatus status = Conclude();
    // With the end pending, the log waits for Finish so that it also holds the end's items and
    // summary.
    if (!m_endPending) m_report.WriteLog(static_cast<int>(status));
    if (!m_arguments.silent) {
        ShowUninstallMessage(FinalMessage(m_report, m_context.haveRecord, static_cast<int>(status)),
                             status != UninstallStatus::Removed);
    }
    return status;
}

UninstallStatus Uninstallation::Conclude() {
    std::string original = m_context.installFolder + kUninstallerName;
    bool throughJunction = false;
    // A program running in place cannot delete its own file, so it becomes a retry item, which
    // keeps the record and the entry for a later run.
    if (m_inPlace) {
        m_report.Retry(original, "l\xE4uft noch");
    } else if (IsReachedThroughJunction(original)) {
        // Through a junction nothing goes, the uninstaller and its record included.
        m_report.Kept(original,
                      "\xFC"
                      "ber eine Junction erreicht");
        throughJunction = true;
    }
    // PlanEnd runs only when nothing waits for a later run; it may add a retry item itself (the
    // uninstall entry), which then cancels the end.
    if (!throughJunction && !m_report.RetryNeeded()) {
        m_plan = PlanEnd(m_context);
        m_endPending = !m_report.RetryNeeded();
    }
    // What a later run needs stays: the uninstaller, its entry and a record of what is left.
    if (!m_endPending && m_report.RetryNeeded() && m_context.haveRecord) RewriteRecord(m_context);
    // The plan's restart counts only when the end will actually run.
    return StatusOf(m_report, m_endPending && m_plan.restartNeeded);
}

void Uninstallation::Finish() {
    // Without a planned end, Run has already written the log.
    if (!m_endPending) return;
    RunEnd(m_context, m_plan);
    // The status is computed again from what RunEnd reported, without the plan's restart flag, so
    // the logged status can differ from the one Run returned.
    m_report.WriteLog(static_cast<int>(StatusOf(m_report, false)));
}
