#pragma once
// One uninstall, from the checks to the final message, and the end that waits
// until the original program has gone: the entry, the record, its file, the folders.
#include <string>

#include "common/install_lock.h"
#include "uninstall/removal_context.h"
#include "uninstall/uninstall_end.h"
#include "uninstall/uninstall_arguments.h"
#include "uninstall/uninstall_report.h"
#include "uninstall/uninstall_status.h"

class Uninstallation {
  public:
    // installFolder: with a final backslash. inPlace: the program runs from the
    // installation itself (no copy could be made), so its own file has to stay.
    Uninstallation(const UninstallArguments& arguments, const std::string& installFolder,
                   bool inPlace);

    // The install lock, the viewer check, the record, the confirmation, the removal, the
    // check of the end's steps and the final message. The status is final: what the end
    // will do is known. The lock stays held until the object ends.
    UninstallStatus Run();

    // After the status went back and the original ended: the end's steps (when nothing
    // was left for a later run), then the log with its summary.
    void Finish();

  private:
    enum class RecordState { Missing, Unreadable, Read };

    bool ViewerClosed();
    RecordState ReadRecord();
    // The status once the removal ran; decides whether the uninstaller stays for a later run.
    UninstallStatus Conclude();

    UninstallArguments m_arguments;
    bool m_inPlace;
    bool m_endPending = false;  // the end's steps and the log wait for Finish
    EndPlan m_plan;
    InstallLock m_lock;
    UninstallReport m_report;
    RemovalContext m_context;
};
