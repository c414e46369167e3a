#include "uninstall/uninstall_run.h"

#include <windows.h>
#include <objbase.h>

#include <vector>

#include "common/path_checks.h"
#include "common/text_format.h"
#include "common/viewer_window.h"
#include "registration/install_record_file.h"
#include "uninstall/file_removal.h"
#include "uninstall/link_removal.h"
#include "uninstall/registry_removal.h"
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

std::string LineNumberText(int number) {
    char text[48];
    FormatText(text, sizeof text, "Installationsdaten, Zeile %d: ", number);
    return text;
}
}  // namespace

Uninstallation::Uninstallation(const UninstallArguments& arguments,
                               const std::string& installFolder, bool inPlace)
    : m_arguments(arguments), m_inPlace(inPlace) {
    m_context.installFolder = installFolder;
    if (!installFolder.empty() && installFolder.back() != '\\') m_context.installFolder += '\\';
    m_context.removeSettings = arguments.removeSettings;
    m_context.report = &m_report;
}

bool Uninstallation::ViewerClosed() {
    while (FindViewerWindow() != nullptr) {
        if (m_arguments.silent || !AskToCloseViewer()) return false;
    }
    return true;
}

void Uninstallation::ReadRecord() {
    std::string path = m_context.installFolder + kInstallRecordName;
    std::string text;
    std::vector<RefusedEntry> refused;
    m_context.haveRecord =
        ReadWholeFile(path.c_str(), kMaxRecordSize, &text) &&
        ParseInstallRecord(text, m_context.installFolder, &m_context.record, &refused);
    if (!m_context.haveRecord) {
        m_context.record = InstallRecord{};
        return;
    }
    for (const RefusedEntry& entry : refused)
        m_report.Kept(LineNumberText(entry.lineNumber) + entry.line, entry.reason.c_str());
}

UninstallStatus Uninstallation::Run() {
    if (!m_lock.Acquire()) {
        AppendUninstallLog(LoadUninstallText(IDS_INSTALL_RUNNING));
        if (!m_arguments.silent) ShowUninstallMessage(LoadUninstallText(IDS_INSTALL_RUNNING), true);
        return UninstallStatus::SetupRunning;
    }
    if (!ViewerClosed()) {
        AppendUninstallLog(LoadUninstallText(IDS_VIEWER_STILL_OPEN));
        return UninstallStatus::ViewerRunning;
    }
    ReadRecord();
    std::string registered = RegisteredInstallFolder();
    bool registeredHere = !registered.empty() && IsSamePath(registered, m_context.installFolder);
    if (!IsPlainAbsolutePath(m_context.installFolder) ||
        (!m_context.haveRecord && !registeredHere && !AnyPayloadFileIn(m_context.installFolder))) {
        AppendUninstallLog(LoadUninstallText(IDS_NOT_INSTALLED) + " " + m_context.installFolder);
        if (!m_arguments.silent) ShowUninstallMessage(LoadUninstallText(IDS_NOT_INSTALLED), true);
        return UninstallStatus::NotInstalled;
    }
    // A later installation elsewhere owns the registration now; it must keep working.
    if (!registered.empty() && !registeredHere) {
        m_context.registryIsOurs = false;
        m_report.Kept("Registrierung", ("geh\xF6rt zur Installation in " + registered).c_str());
    }
    if (!m_arguments.silent) {
        bool boxTicked = false;
        if (!ConfirmRemoval(&boxTicked)) {
            AppendUninstallLog("Deinstallation vom Benutzer abgebrochen.");
            return UninstallStatus::Declined;
        }
        m_context.removeSettings = m_context.removeSettings || boxTicked;
    }

    m_context.shellFolders = ShellFolders();
    if (m_context.registryIsOurs) RemoveRegistration(m_context);
    {
        ComScope com;
        RemoveLinks(m_context);
    }
    RemoveInstalledFiles(m_context);
    RemoveEmptyFolders(m_context, false);
    if (!m_context.haveRecord) m_report.Note(LoadUninstallText(IDS_NO_RECORD));
    std::string original = m_context.installFolder + kUninstallerName;
    if (m_inPlace) {
        m_report.Kept(original, "l\xE4uft noch");
        m_keepOriginal = true;
    } else if (IsReachedThroughJunction(original)) {
        // The end would delete it and the record; through a junction nothing goes.
        m_report.Kept(original,
                      "\xFC"
                      "ber eine Junction erreicht");
        m_keepOriginal = true;
    }
    m_removalRan = true;

    UninstallStatus status =
        m_report.AnyKept() ? UninstallStatus::ItemsKept : UninstallStatus::Removed;
    m_report.WriteLog(static_cast<int>(status));
    if (!m_arguments.silent) {
        ShowUninstallMessage(FinalMessage(m_report, m_context.haveRecord), m_report.AnyKept());
    }
    return status;
}

void Uninstallation::Finish() {
    if (!m_removalRan || m_keepOriginal) return;
    UninstallReport late;
    RemovalContext context = m_context;
    context.report = &late;
    std::string original = m_context.installFolder + kUninstallerName;
    // The original may need a moment to let go of its file after it ended.
    bool gone = GetFileAttributesA(original.c_str()) == INVALID_FILE_ATTRIBUTES;
    for (int attempt = 0; attempt < 20 && !gone; ++attempt) {
        SetFileAttributesA(original.c_str(), FILE_ATTRIBUTE_NORMAL);
        gone = DeleteFileA(original.c_str()) != FALSE;
        if (!gone) Sleep(100);
    }
    if (!gone) late.Kept(original, "kann nicht gel\xF6scht werden");
    // The record goes last: while anything of ours is left, a second run can still find it.
    std::string record = m_context.installFolder + kInstallRecordName;
    if (gone && GetFileAttributesA(record.c_str()) != INVALID_FILE_ATTRIBUTES)
        DeleteFileReported(record, &late);
    RemoveEmptyFolders(context, true);
    for (const std::string& item : late.KeptItems()) AppendUninstallLog("Nicht entfernt: " + item);
    for (const std::string& note : late.Notes()) AppendUninstallLog(note);
}
