// fq_uninstall.exe: removes what the setup wrote and gives back what it took over.
// Started by the user (or the uninstall entry), it runs a copy of itself from a
// fresh temporary folder and exits with the status that copy hands back.
#include <windows.h>

#include "uninstall/hand_over_proof.h"
#include "uninstall/self_copy.h"
#include "uninstall/uninstall_arguments.h"
#include "uninstall/uninstall_report.h"
#include "uninstall/uninstall_run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    UninstallArguments arguments = ParseUninstallArguments(GetCommandLineA());
    if (!arguments.isCopy) {
        std::string folder = OwnFolder();
        // A current folder inherited from a console inside the installation would hold it.
        char system[MAX_PATH];
        UINT length = GetSystemDirectoryA(system, sizeof system);
        if (length > 0 && length < sizeof system) SetCurrentDirectoryA(system);
        int status = RunThroughCopy(arguments, folder);
        if (status >= 0) return status;
        // No copy could run: the work is done in place, and this file has to stay.
        Uninstallation inPlace(arguments, folder, true);
        return static_cast<int>(inPlace.Run());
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
    return static_cast<int>(status);
}
