#include "setup/install_trace.h"

#include <windows.h>

#include <string>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/payload_catalogue.h"
#include "common/trace_log.h"
#include "registration/file_types.h"
#include "setup/settings_file.h"

namespace {
void TraceSettingsFile(const std::string& file) {
    static const char* const kKeys[][2] = {
        {"Language", "DLL"}, {"Language", "Lang"},     {"Toolbar", "Skin"},
        {"Toolbar", "Size"}, {"Others", "INI_Folder"},
    };
    for (const auto& key : kKeys) {
        char value[kFolderTextSize];
        GetPrivateProfileStringA(key[0], key[1], "", value, sizeof value, file.c_str());
        if (value[0] != '\0')
            Trace("Einstellung %s [%s] %s=%s", file.c_str(), key[0], key[1], value);
    }
}
}  // namespace

void TraceInstallOptions(const InstallOptions& options) {
    if (!TraceEnabled()) return;
    Trace(
        "Optionen: Ordner \"%s\", Desktop %d, Miniaturansicht %d, Gruppe %d, alle Benutzer %d, "
        "Zuordnungen f\xFCr alle Benutzer %d, Einstellungsordner \"%s\"",
        options.targetFolder, options.desktopShortcut, options.thumbnailsShortcut,
        options.startMenuGroup, options.allUsers, options.associateForAllUsers, options.iniFolder);
    char settingsFolder[kFolderTextSize];
    if (options.iniFolder[0] != '\0' && ExpandSettingsFolder(options.iniFolder, settingsFolder))
        Trace("Entscheidung: Einstellungen in %s", settingsFolder);
    else
        Trace("Entscheidung: Einstellungen im Zielordner");
    std::string rows;
    int count = 0;
    for (int row = 0; row < kFileTypeCount; ++row) {
        if (options.associations[row] == 0) continue;
        const FileTypeRow* type = FileTypeCatalogue::Row(row);
        if (type == nullptr) continue;
        rows += (count++ == 0 ? "" : ", ") + std::string(type->label);
    }
    Trace("Entscheidung: %d Dateitypen zuordnen%s%s", count, count > 0 ? ": " : "", rows.c_str());
}

void TracePayloadFiles(const char* folder) {
    if (!TraceEnabled()) return;
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string path =
            std::string(folder) + step.subfolder + (*step.subfolder ? "\\" : "") + step.fileName;
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
            (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            Trace("Datei %s: %lu Bytes, geschrieben", path.c_str(), data.nFileSizeLow);
        else
            Trace("Datei %s: fehlt (Fehler %lu)", path.c_str(), GetLastError());
    }
}

void TraceSettings(const InstallOptions& options) {
    if (!TraceEnabled()) return;
    char folder[kFolderTextSize];
    CopyText(folder, options.targetFolder);
    TrimSpaces(folder);
    std::string target = folder;
    if (!target.empty() && target.back() != '\\') target += '\\';
    TraceSettingsFile(target + "fqshow32.ini");
    char settingsFolder[kFolderTextSize];
    if (options.iniFolder[0] != '\0' && ExpandSettingsFolder(options.iniFolder, settingsFolder)) {
        std::string other = settingsFolder;
        if (!other.empty() && other.back() != '\\') other += '\\';
        TraceSettingsFile(other + "fqshow32.ini");
    }
}
