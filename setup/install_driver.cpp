#include "setup/install_driver.h"

#include <windows.h>
#include <objbase.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/folder_chain.h"
#include "common/install_log.h"
#include "common/trace_log.h"
#include "common/payload_catalogue.h"
#include "common/swap_file_system.h"
#include "common/text_format.h"
#include "registration/app_registration.h"
#include "resources/resource_ids.h"
#include "setup/install_recording.h"
#include "setup/install_trace.h"
#include "setup/messages.h"
#include "setup/payload_install.h"
#include "setup/settings_file.h"
#include "setup/target_folder.h"

namespace {
// COM for the whole install: each link the registration saves then finds it
// ready instead of setting it up and tearing it down again.
class InstallComScope {
  public:
    InstallComScope() : m_initialized(SUCCEEDED(CoInitialize(nullptr))) {}
    ~InstallComScope() {
        if (m_initialized) CoUninitialize();
    }
    InstallComScope(const InstallComScope&) = delete;
    InstallComScope& operator=(const InstallComScope&) = delete;

  private:
    bool m_initialized;
};

// The log line of a failure is "<first>: <second>"; the message box shows only the message.
void ReportProblem(const InstallOptions& options, int messageId, const char* first,
                   const char* second, const char* caption) {
    char message[kMessageTextSize];
    LoadMessage(messageId, message);
    if (!options.silent) {
        MessageBoxA(GetActiveWindow(), message, caption, MB_ICONERROR | MB_OK);
        return;
    }
    char entry[2 * kMessageTextSize + kFolderTextSize];
    FormatText(entry, sizeof entry, "%s: %s", first != nullptr ? first : message,
               second != nullptr ? second : message);
    InstallLog::Append(entry);
}

// Asks whether associations may change; 0 only when the user answers No.
int ConfirmAssociations(const InstallOptions& options, const char* caption) {
    if (!options.anyAssociation || options.silent) return 1;
    char question[kMessageTextSize];
    LoadMessage(IDS_ASSOCIATION_QUESTION, question);
    int answer = MessageBoxA(GetActiveWindow(), question, caption,
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    return answer == IDNO ? 0 : 1;
}
}  // namespace

InstallOutcome RunInstallWithOutcome(const InstallOptions& typed) {
    char caption[kMessageTextSize];
    LoadMessage(IDS_CAPTION, caption);
    TraceInstallOptions(typed);
    if (typed.targetFolder[0] == '\0') {
        Trace("Entscheidung: kein Zielordner");
        ReportProblem(typed, IDS_INVALID_FOLDER, nullptr, typed.targetFolder, caption);
        return InstallOutcome::InvalidTargetFolder;
    }
    // Every step uses the folder in one spelling, so that files, record and keys name one place.
    // A folder too long for the deepest payload path is refused before anything is written.
    char completed[kFolderTextSize];
    bool fits = CanonicalFolder(typed.targetFolder, completed);
    Trace("Entscheidung: Zielordner %s", completed);
    if (!fits || std::strlen(completed) > static_cast<std::size_t>(kMaxTargetFolderLength)) {
        Trace("Zielordner zu lang (mehr als %d Zeichen)", kMaxTargetFolderLength);
        ReportProblem(typed, IDS_CANNOT_CREATE_FOLDER, nullptr, completed, caption);
        return InstallOutcome::FolderNotCreated;
    }
    InstallOptions options = typed;
    CopyText(options.targetFolder, completed);
    char folder[kFolderTextSize];
    CopyText(folder, completed);
    // Whatever a killed install left in this folder is put right before anything else.
    RecoverInterruptedSwap(completed);
    // The record learns what existed before each step that creates something.
    InstallRecording recording(completed);
    recording.NoteMissingFolders();
    PayloadInstall payload(completed);
    if (!CreateFolderChain(folder)) {
        Trace("Zielordner kann nicht erstellt werden (Fehler %lu)", GetLastError());
        ReportProblem(options, IDS_CANNOT_CREATE_FOLDER, nullptr, folder, caption);
        return InstallOutcome::FolderNotCreated;
    }
    recording.NoteMissingPayloadFolders();
    // A failed payload leaves the earlier installation, its settings, its registration and
    // its record as they were.
    bool payloadIn = payload.Stage(folder) && payload.Swap();
    // After a failure the listing shows the files as they stand once the swap was undone.
    if (!payloadIn)
        Trace("Nutzdaten nicht vollst\xE4ndig: die fr\xFChere Installation bleibt wie sie war");
    TracePayloadFiles(completed);
    if (!payloadIn) {
        ReportProblem(options, IDS_INSTALL_FAILED, folder, nullptr, caption);
        return InstallOutcome::PayloadIncomplete;
    }
    recording.NotePayloadFiles();
    recording.NoteSettings(options);
    WriteFirstRunSettings(options);
    TraceSettings(options);
    int associationsConfirmed = ConfirmAssociations(options, caption);
    if (options.anyAssociation)
        Trace("Zuordnungen %s", associationsConfirmed ? "best\xE4tigt" : "abgelehnt");
    // What stood before must be on disk before the registration changes any of it.
    recording.NotePreviousValues(options, associationsConfirmed);
    int recorded = recording.Write();
    // The registration runs after a No as well; its result is not examined.
    InstallComScope com;
    RunRegistration(associationsConfirmed, options.anyAssociation, options.targetFolder,
                    options.startMenuGroup, options.desktopShortcut, options.thumbnailsShortcut,
                    options.allUsers, options.associations, options.associateForAllUsers);
    recording.NoteLinks(options);
    bool completedRecord = recording.Write() != 0;
    Trace("Deinstallationsdaten: %s",
          completedRecord && recorded ? "geschrieben" : "nicht geschrieben");
    if (!completedRecord || !recorded) ReportRecordNotWritten(options.silent);
    return payload.Commit() == CommitResult::AtRestart ? InstallOutcome::InstalledAtRestart
                                                       : InstallOutcome::Installed;
}

int RunInstall(const InstallOptions& options) {
    InstallOutcome outcome = RunInstallWithOutcome(options);
    return outcome == InstallOutcome::Installed || outcome == InstallOutcome::InstalledAtRestart;
}
