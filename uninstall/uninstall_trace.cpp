/*
 * Opens the trace file named by /log= and writes its first lines. The original turns the name into
 * a full path so that the copy gets the same absolute file. When the file cannot be opened, a
 * warning goes to the uninstall log and the name is cleared.
 */
#include "uninstall/uninstall_trace.h"

#include <windows.h>

#include "common/trace_log.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstall_ids.h"
#include "uninstall/uninstall_report.h"

void StartUninstallTrace(const char* commandLine, UninstallArguments* arguments) {
    if (arguments->logFile.empty()) return;
    if (!arguments->isCopy) {
        char full[MAX_PATH];
        DWORD length = GetFullPathNameA(arguments->logFile.c_str(), sizeof full, full, nullptr);
        // A path longer than the buffer leaves the name as it was given.
        if (length > 0 && length < sizeof full) arguments->logFile = full;
    }
    if (!OpenTrace(arguments->logFile.c_str())) {
        AppendUninstallLog(LoadUninstallText(IDS_TRACE_NOT_WRITTEN) + ": " + arguments->logFile);
        // The copy is not told of a file that cannot be written.
        arguments->logFile.clear();
        return;
    }
    Trace("Fotoquill Deinstallation 4.42 (%s)", arguments->isCopy ? "Arbeitskopie" : "Original");
    Trace("Befehlszeile: %s", commandLine);
}
