#include "uninstall/file_removal.h"

#include <windows.h>
#include <shlobj.h>

#include "common/path_checks.h"
#include "common/path_text.h"
#include "common/payload_catalogue.h"
#include "common/scratch_file.h"
#include "common/trace_log.h"
#include "registration/install_record_file.h"
#include "registration/shortcuts.h"
#include "uninstall/removal_rules.h"

namespace {
constexpr const char* kSettingsFileName = "fqshow32.ini";

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string PayloadPath(const std::string& folder, const PayloadStep& step) {
    std::string path = folder;
    if (step.subfolder[0] != '\0') path += std::string(step.subfolder) + "\\";
    return path + step.fileName;
}

std::vector<std::string> PayloadFolders(const std::string& installFolder) {
    std::vector<std::string> folders;
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.subfolder[0] == '\0') continue;
        std::string folder = installFolder + step.subfolder + "\\";
        bool known = false;
        for (const std::string& seen : folders) known = known || IsSamePath(seen, folder);
        if (!known) folders.push_back(folder);
    }
    return folders;
}

bool MayTouch(const std::string& path, const RemovalContext& context) {
    if (IsReachedThroughJunction(path)) {
        context.report->Kept(path,
                             "\xFC"
                             "ber eine Junction erreicht");
        return false;
    }
    return true;
}

void RemoveRecordedFiles(const RemovalContext& context) {
    for (const RecordedFile& file : context.record.files) {
        if (IsSamePath(LastLevel(file.path), kUninstallerName) &&
            IsSamePath(ParentFolder(file.path), context.installFolder))
            continue;
        if (!Exists(file.path) || !MayTouch(file.path, context)) continue;
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        if (!MeasureFile(file.path.c_str(), &size, &hash)) {
            context.report->Kept(file.path, "nicht lesbar");
            continue;
        }
        if (size != file.size || hash != file.hash) {
            context.report->Kept(file.path, "seit der Installation ge\xE4ndert");
            continue;
        }
        DeleteFileReported(file.path, context.report);
    }
}

// Without a record only the payload's own names are provably ours.
void RemovePayloadByName(const RemovalContext& context) {
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.step == 2) continue;  // the uninstaller itself
        std::string path = PayloadPath(context.installFolder, step);
        if (Exists(path) && MayTouch(path, context)) DeleteFileReported(path, context.report);
    }
}

void RemoveSettingsFiles(const RemovalContext& context) {
    std::vector<std::string> files = context.record.settingsFiles;
    if (!context.haveRecord) files.push_back(context.installFolder + kSettingsFileName);
    for (const std::string& file : files) {
        if (!Exists(file)) continue;
        if (!context.removeSettings) {
            context.report->SettingsKept(file);
            continue;
        }
        if (MayTouch(file, context)) DeleteFileReported(file, context.report);
    }
}

// Interrupted installs leave scratch copies beside the files they replace; they are ours alone.
void RemoveScratchFiles(const RemovalContext& context) {
    std::vector<std::string> folders = PayloadFolders(context.installFolder);
    folders.push_back(context.installFolder);
    for (const std::string& folder : context.record.settingsFolders) folders.push_back(folder);
    for (const std::string& folder : folders) {
        if (Exists(folder) && !IsReachedThroughJunction(folder))
            RemoveLeftoverScratchFiles(folder.c_str());
    }
}

bool IsAboveOwnFolder(const std::string& folder, const RemovalContext& context) {
    if (IsBelowFolder(context.installFolder, folder)) return true;
    for (const std::string& settings : context.record.settingsFolders) {
        if (IsBelowFolder(settings, folder)) return true;
    }
    return false;
}

// Settings kept because nobody asked to remove them keep their folder, and that is no fault.
bool HoldsKeptSettings(const std::string& folder, const RemovalContext& context) {
    if (context.removeSettings) return false;
    std::vector<std::string> files = context.record.settingsFiles;
    if (!context.haveRecord) files.push_back(context.installFolder + kSettingsFileName);
    for (const std::string& file : files) {
        if (IsSamePath(ParentFolder(file), folder) && Exists(file)) return true;
    }
    return false;
}

bool IsInstallChain(const std::string& folder, const std::string& installFolder) {
    return IsSamePath(folder, installFolder) || IsBelowFolder(installFolder, folder);
}
}  // namespace

std::vector<std::string> ShellFolders() {
    static const int kFolders[] = {
        CSIDL_WINDOWS,
        CSIDL_SYSTEM,
        CSIDL_PROGRAM_FILES,
        CSIDL_PROGRAM_FILES_COMMON,
        CSIDL_PROFILE,
        CSIDL_DESKTOPDIRECTORY,
        CSIDL_COMMON_DESKTOPDIRECTORY,
        CSIDL_PERSONAL,
        CSIDL_COMMON_DOCUMENTS,
        CSIDL_MYPICTURES,
        CSIDL_APPDATA,
        CSIDL_LOCAL_APPDATA,
        CSIDL_COMMON_APPDATA,
        CSIDL_PROGRAMS,
        CSIDL_COMMON_PROGRAMS,
        CSIDL_STARTMENU,
        CSIDL_COMMON_STARTMENU,
        CSIDL_STARTUP,
        CSIDL_FONTS,
    };
    std::vector<std::string> folders;
    for (int id : kFolders) {
        char path[kFolderTextSize];
        GetSpecialFolder(id, path);
        if (path[0] != '\0') folders.push_back(path);
    }
    char temp[kFolderTextSize];
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length > 0 && length < sizeof temp) folders.push_back(temp);
    return folders;
}

bool IsReachedThroughJunction(const std::string& path) {
    std::size_t cut = path.find('\\', path.compare(0, 2, "\\\\") == 0 ? 2 : 0);
    while (cut != std::string::npos) {
        cut = path.find('\\', cut + 1);
        std::string level = path.substr(0, cut);
        if (level.empty() || level.back() == '\\') continue;
        DWORD attributes = GetFileAttributesA(level.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return true;
    }
    return false;
}

bool AnyPayloadFileIn(const std::string& installFolder) {
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.step != 2 && Exists(PayloadPath(installFolder, step))) return true;
    }
    return false;
}

bool DeleteFileReported(const std::string& path, UninstallReport* report) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileA(path.c_str())) {
        Trace("Datei gel\xF6scht: %s", path.c_str());
        report->Removed();
        return true;
    }
    report->Kept(path, GetLastError() == ERROR_SHARING_VIOLATION ? "in Verwendung"
                                                                 : "kann nicht gel\xF6scht werden");
    return false;
}

void RemoveInstalledFiles(const RemovalContext& context) {
    if (context.haveRecord)
        RemoveRecordedFiles(context);
    else
        RemovePayloadByName(context);
    RemoveSettingsFiles(context);
    RemoveScratchFiles(context);
}

void RemoveEmptyFolders(const RemovalContext& context, bool finalPass) {
    std::vector<std::string> folders = context.record.folders;
    if (!context.haveRecord) {
        folders = PayloadFolders(context.installFolder);
        folders.push_back(context.installFolder);
    }
    for (const std::string& folder : DeepestFirst(folders)) {
        if (IsInstallChain(folder, context.installFolder) != finalPass) continue;
        if (!Exists(folder)) continue;
        if (IsProtectedFolder(folder, context.shellFolders)) {
            context.report->Note("Systemordner bleibt: " + folder);
            continue;
        }
        if (IsReachedThroughJunction(folder)) {
            context.report->Kept(folder,
                                 "\xFC"
                                 "ber eine Junction erreicht");
            continue;
        }
        if (RemoveDirectoryA(folder.c_str())) {
            Trace("Ordner entfernt: %s", folder.c_str());
            context.report->Removed();
        } else if (HoldsKeptSettings(folder, context)) {
            context.report->Note("Ordner bleibt mit den Einstellungen: " + folder);
        } else if (!IsAboveOwnFolder(folder, context)) {
            // A folder above the installation that holds other things is simply not ours alone.
            context.report->Kept(folder, "enth\xE4lt weitere Dateien");
        }
    }
}
