#pragma once
// One uninstall, from the checks to the final message, and the end that waits
// until the original program has gone: its file, the record, the emptied folders.
#include <string>

#include "common/install_lock.h"
#include "uninstall/removal_context.h"
#include "uninstall/uninstall_arguments.h"
#include "uninstall/uninstall_report.h"
#include "uninstall/uninstall_status.h"

class Uninstallation {
public:
    // installFolder: with a final backslash. inPlace: the program runs from the
    // installation itself (no copy could be made), so its own file has to stay.
    Uninstallation(const UninstallArguments& arguments, const std::string& installFolder,
                   bool inPlace);

    // The install lock, the viewer check, the record, the confirmation, the removal,
    // the log and the final message. The lock stays held until the object ends.
    UninstallStatus Run();

    // After the status went back and the original ended: the original uninstaller, then
    // the record, then the installation folder and the folders above it that the setup
    // created, when empty. What stays is logged; the status is given already.
    void Finish();

    bool RemovalRan() const { return m_removalRan; }

private:
    bool ViewerClosed();
    void ReadRecord();

    UninstallArguments m_arguments;
    bool m_inPlace;
    bool m_keepOriginal = false;  // the uninstaller and the record stay (in place, or a junction)
    bool m_removalRan = false;
    InstallLock m_lock;
    UninstallReport m_report;
    RemovalContext m_context;
};
