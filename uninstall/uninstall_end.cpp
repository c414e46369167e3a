#include "uninstall/uninstall_end.h"

#include <windows.h>

#include "common/path_checks.h"
#include "record/install_record.h"
#include "uninstall/file_removal.h"
#include "uninstall/junction_check.h"
#include "uninstall/registry_removal.h"

namespace {
bool IsConsumerWindows() {
    return (GetVersion() & 0x80000000UL) != 0;
}

// Anything in the folder but what the end removes itself: in the installation folder the
// uninstaller and its record, elsewhere the chain folder just below.
bool HoldsOthers(const std::string& folder, const std::string& below,
                 const RemovalContext& context) {
    bool isInstallFolder = IsSamePath(folder, context.installFolder);
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_FILE_NOT_FOUND;
    bool others = false;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        bool ours = isInstallFolder
                        ? IsSamePath(name, kUninstallerName) || IsSamePath(name, kInstallRecordName)
                        : !below.empty() && IsSamePath(folder + name, below);
        others = others || !ours;
    } while (!others && FindNextFileA(search, &entry));
    FindClose(search);
    return others;
}

// A folder that is some program's current folder, or a file another program reads, is held
// open without sharing deletion; asking for delete access shows it. Windows 95, 98 and Me
// cannot open folders: no answer there.
bool IsInUse(const std::string& folder) {
    HANDLE handle =
        CreateFileA(folder.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// Only the NT line deletes at restart without help, folders included.
bool ScheduleAtRestart(const std::string& path, UninstallReport* report) {
    std::string name = path;
    if (name.size() > 3 && name.back() == '\\') name.pop_back();
    if (IsConsumerWindows() || !MoveFileExA(name.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
        return false;
    report->AtRestart(path);
    return true;
}

void DeleteOriginal(const std::string& original, UninstallReport* report) {
    // The original may need a moment to let go of its file after it ended.
    for (int attempt = 0; attempt < 20; ++attempt) {
        SetFileAttributesA(original.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(original.c_str()) || IsGone(original)) return;
        Sleep(100);
    }
    if (!ScheduleAtRestart(original, report))
        report->Kept(original, "kann nicht gel\xF6scht werden");
}
}  // namespace

EndPlan PlanEnd(const RemovalContext& context) {
    EndPlan plan;
    if (context.registryIsOurs) UninstallEntryRemovable(context.report);
    // Another program holding the original's file (a scanner, a reader) keeps it past the
    // original's end: it goes at the restart, and its folder with it.
    if (!IsConsumerWindows() && IsInUse(context.installFolder + kUninstallerName))
        plan.restartNeeded = true;
    std::string below;
    for (const std::string& folder : InstallChain(context)) {
        if (IsGone(folder)) continue;
        bool isInstallFolder = IsSamePath(folder, context.installFolder);
        if (IsProtectedFolderNoted(folder, context)) break;
        if (IsReachedThroughJunction(folder)) {
            context.report->Kept(folder,
                                 "\xFC"
                                 "ber eine Junction erreicht");
            break;
        }
        if (HoldsOthers(folder, below, context)) {
            // A folder above the installation that holds other things is simply not ours alone.
            if (isInstallFolder && MadeBySetup(folder, context))
                context.report->Kept(folder, "enth\xE4lt weitere Dateien");
            break;
        }
        if (IsInUse(folder)) {
            if (IsConsumerWindows()) {
                context.report->Kept(folder, "in Verwendung");
                break;
            }
            plan.restartNeeded = true;
        }
        plan.folders.push_back(folder);
        below = folder;
    }
    return plan;
}

void RunEnd(const RemovalContext& context, const EndPlan& plan) {
    UninstallReport* report = context.report;
    if (context.registryIsOurs) RemoveUninstallEntry(report);
    std::string record = context.installFolder + kInstallRecordName;
    if (!IsGone(record)) DeleteFileReported(record, report);
    DeleteOriginal(context.installFolder + kUninstallerName, report);
    for (const std::string& folder : plan.folders) {
        if (RemoveDirectoryA(folder.c_str())) {
            report->Removed();
        } else if (!IsGone(folder) && !ScheduleAtRestart(folder, report)) {
            report->Kept(folder, "in Verwendung");
        }
    }
}
