// fq_uninstall.exe: removes what the setup wrote and gives back what it took over.
// Started by the user (or the uninstall entry), it runs a copy of itself from a
// fresh temporary folder and exits with the status that copy hands back.
#include <windows.h>

#include "common/help_switch.h"
#include "common/safe_dll_search.h"
#include "common/trace_log.h"
#include "uninstall/hand_over_proof.h"
#include "uninstall/rights_check.h"
#include "uninstall/self_copy.h"
#include "uninstall/uninstall_arguments.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstall_ids.h"
#include "uninstall/uninstall_report.h"
#include "uninstall/uninstall_run.h"
#include "uninstall/uninstall_trace.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // The copy runs from a temporary folder that others may write to.
    RestrictDllSearchToSystem();
    const char* commandLine = GetCommandLineA();
    // Answered before the copy is made: the help writes nothing anywhere.
    if (AsksForHelp(commandLine)) {
        ShowUninstallMessage(LoadUninstallText(IDS_UNINSTALL_HELP), false);
        return 0;
    }
    UninstallArguments arguments = ParseUninstallArguments(commandLine);
    StartUninstallTrace(commandLine, &arguments);
    if (!arguments.isCopy) {
        // The copy is started only by an original that passed this check.
        if (RefuseWithoutAdminRights(arguments.silent)) {
            Trace(
                "Keine Administratorrechte: die Schl\xFCssel unter HKEY_LOCAL_MACHINE sind "
                "nicht schreibbar");
            Trace("Ende: Status %d", static_cast<int>(UninstallStatus::NoAdminRights));
            return static_cast<int>(UninstallStatus::NoAdminRights);
        }
        std::string folder = OwnFolder();
        // A current folder inherited from a console inside the installation would hold it.
        char system[MAX_PATH];
        UINT length = GetSystemDirectoryA(system, sizeof system);
        if (length > 0 && length < sizeof system) SetCurrentDirectoryA(system);
        int status = RunThroughCopy(arguments, folder);
        if (status < 0) {
            // No copy could run: the work is done in place, and this file has to stay.
            Trace("Keine Arbeitskopie: die Deinstallation l\xE4uft im Installationsordner");
            Uninstallation inPlace(arguments, folder, true);
            status = static_cast<int>(inPlace.Run());
        }
        Trace("Ende: Status %d", status);
        return status;
    }
    // Anyone can write the hand-over switches; without the token's proof nothing is
    // removed and nothing is scheduled.
    if (!HandOverProven(arguments)) {
        AppendUninstallLog(
            "\xDC"
            "bergabe an die Arbeitskopie nicht nachgewiesen: " +
            arguments.installFolder);
        return static_cast<int>(UninstallStatus::NotInstalled);
    }
    UninstallStatus status;
    {
        Uninstallation work(arguments, arguments.installFolder, false);
        status = work.Run();
        HandBackStatus(arguments, status);
        WaitForOriginal(arguments);
        work.Finish();
    }
    ScheduleOwnDeletion();
    Trace("Arbeitskopie Ende: Status %d", static_cast<int>(status));
    CloseTrace();
    return static_cast<int>(status);
}
