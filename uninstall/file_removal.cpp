#include "uninstall/file_removal.h"

#include <windows.h>
#include <shlobj.h>

#include "common/path_checks.h"
#include "common/path_text.h"
#include "common/payload_catalogue.h"
#include "common/scratch_file.h"
#include "common/sha256.h"
#include "common/trace_log.h"
#include "record/install_record_file.h"
#include "registration/shortcuts.h"
#include "uninstall/release_payload.h"
#include "uninstall/junction_check.h"
#include "uninstall/removal_rules.h"

namespace {
constexpr const char* kSettingsFileName = "fqshow32.ini";

bool Exists(const std::string& path) {
    return !IsGone(path);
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
            context.report->Retry(file.path, "nicht lesbar");
            continue;
        }
        if (size != file.size || hash != file.hash) {
            context.report->Kept(file.path, "seit der Installation ge\xE4ndert");
            continue;
        }
        DeleteFileReported(file.path, context.report);
    }
}

bool IsSameSubpath(const char* first, const std::string& second) {
    return lstrcmpiA(first, second.c_str()) == 0;
}

enum class PayloadMatch { Ours, Foreign, Unreadable };

// A file of this release's payload, byte for byte. One we cannot read now is neither.
PayloadMatch MatchReleasePayload(const std::string& path, const std::string& subpath) {
    for (int i = 0; i < kReleasePayloadCount; ++i) {
        const ReleasePayloadFile& known = kReleasePayload[i];
        if (!IsSameSubpath(known.subpath, subpath)) continue;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return PayloadMatch::Unreadable;
        Sha256 digest;
        std::uint64_t size = 0;
        char buffer[16384];
        DWORD read = 0;
        bool ok = true;
        while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) {
            digest.Add(buffer, read);
            size += read;
        }
        CloseHandle(file);
        if (!ok) return PayloadMatch::Unreadable;
        return size == known.size && digest.HexDigest() == known.sha256 ? PayloadMatch::Ours
                                                                        : PayloadMatch::Foreign;
    }
    return PayloadMatch::Foreign;
}

// Without a record a payload name proves nothing: only this release's bytes under it do.
void RemovePayloadByName(const RemovalContext& context) {
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.step == 2) continue;  // the uninstaller itself
        std::string path = PayloadPath(context.installFolder, step);
        if (!Exists(path) || !MayTouch(path, context)) continue;
        switch (MatchReleasePayload(path, path.substr(context.installFolder.size()))) {
            case PayloadMatch::Ours:
                DeleteFileReported(path, context.report);
                break;
            case PayloadMatch::Foreign:
                context.report->Kept(path, "nicht die Datei dieser Version");
                break;
            case PayloadMatch::Unreadable:
                context.report->Retry(path, "nicht lesbar");
                break;
        }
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
        if (Exists(folder) && !IsReachedThroughJunction(folder) &&
            !RemoveLeftoverScratchFiles(folder.c_str()))
            context.report->Retry(folder + "~fq_*.tmp", "kann nicht gel\xF6scht werden");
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

void AddFolderOnce(std::vector<std::string>* folders, const std::string& folder) {
    for (const std::string& known : *folders) {
        if (IsSamePath(known, folder)) return;
    }
    folders->push_back(folder);
}

// A folder that still holds an item waiting for a later run stays with it, without a fault
// of its own.
bool HoldsRetryItem(const std::string& folder, const RemovalContext& context) {
    for (const std::string& item : context.report->RetryPaths()) {
        if (IsBelowFolder(item, folder)) return true;
    }
    return false;
}
}  // namespace

bool AnyPayloadFileIn(const std::string& installFolder) {
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.step != 2 && Exists(PayloadPath(installFolder, step))) return true;
    }
    return false;
}

bool IsGone(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool DeleteFileReported(const std::string& path, UninstallReport* report) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileA(path.c_str())) {
        Trace("Datei gel\xF6scht: %s", path.c_str());
        report->Removed();
        return true;
    }
    DWORD error = GetLastError();
    // Gone meanwhile (an earlier run, or someone else): nothing of ours is left there.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
    report->Retry(
        path, error == ERROR_SHARING_VIOLATION ? "in Verwendung" : "kann nicht gel\xF6scht werden");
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

std::vector<std::string> RemovableFolders(const RemovalContext& context) {
    std::vector<std::string> folders;
    for (const std::string& folder : context.record.folders) AddFolderOnce(&folders, folder);
    // An update over an installation without a record found these already there; they are
    // still the payload's own and go once empty.
    for (const std::string& folder : PayloadFolders(context.installFolder))
        AddFolderOnce(&folders, folder);
    AddFolderOnce(&folders, context.installFolder);
    return DeepestFirst(folders);
}

std::vector<std::string> InstallChain(const RemovalContext& context) {
    std::vector<std::string> chain;
    for (const std::string& folder : RemovableFolders(context)) {
        if (IsInstallChain(folder, context.installFolder)) chain.push_back(folder);
    }
    return chain;
}

bool MadeBySetup(const std::string& folder, const RemovalContext& context) {
    if (!context.haveRecord) return true;
    for (const std::string& made : context.record.folders) {
        if (IsSamePath(made, folder)) return true;
    }
    return false;
}

bool IsProtectedFolderNoted(const std::string& folder, const RemovalContext& context) {
    if (IsProtectedFolder(folder, context.shellFolders)) {
        context.report->Note("Systemordner bleibt: " + folder);
        return true;
    }
    if (HoldsKeptSettings(folder, context)) {
        context.report->Note("Ordner bleibt mit den Einstellungen: " + folder);
        return true;
    }
    return false;
}

void RemoveEmptyFolders(const RemovalContext& context) {
    for (const std::string& folder : RemovableFolders(context)) {
        if (IsInstallChain(folder, context.installFolder) || !Exists(folder)) continue;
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
        } else if (HoldsRetryItem(folder, context)) {
            context.report->Note(
                "Ordner bleibt bis zum n\xE4"
                "chsten Lauf: " +
                folder);
        } else if (!IsAboveOwnFolder(folder, context) && MadeBySetup(folder, context)) {
            // A folder above the installation that holds other things is simply not ours alone.
            context.report->Kept(folder, "enth\xE4lt weitere Dateien");
        }
    }
}
