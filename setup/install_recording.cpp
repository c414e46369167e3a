#include "setup/install_recording.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/content_hash.h"
#include "common/install_log.h"
#include "common/path_canonical.h"
#include "common/path_text.h"
#include "common/payload_catalogue.h"
#include "common/scratch_file.h"
#include "common/text_format.h"
#include "common/user_sid.h"
#include "record/association_places.h"
#include "record/install_record_file.h"
#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "registration/packaged_app_classes.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"
#include "registration/registry_names.h"
#include "registration/shortcuts.h"
#include "registration/start_menu_group.h"
#include "registration/windows_version.h"
#include "resources/resource_ids.h"
#include "setup/messages.h"
#include "setup/settings_file.h"

namespace {
constexpr std::size_t kMaxRecordSize = 1024 * 1024;
constexpr const char* kSettingsFileName = "fqshow32.ini";

bool Exists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The hash of a payload resource as the setup carries it; false when it is missing.
bool HashResource(const PayloadStep& step, std::uint64_t* size, std::uint64_t* hash) {
    const char* type =
        step.typeName != nullptr ? step.typeName : MAKEINTRESOURCEA(kHtmlResourceType);
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(step.resourceId), type);
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return false;
    ContentHash content;
    *size = SizeofResource(nullptr, found);
    content.Add(bytes, static_cast<std::size_t>(*size));
    *hash = content.Value();
    return true;
}

// The previous text of one value; valueExisted stays false when the key or the value is missing.
void ReadPlace(HKEY root, const char* path, const char* valueName, RecordedValue* value) {
    RegistryKey key;
    if (key.Open(root, path, KEY_QUERY_VALUE) != ERROR_SUCCESS) return;
    value->keyExisted = true;
    if (valueName == nullptr) return;
    char text[kMaxRecordLineLength / 4];
    if (key.QueryText(valueName, text, sizeof text) != ERROR_SUCCESS) return;
    value->valueExisted = true;
    value->previous = text;
}

// userSid: whose hive HKEY_CURRENT_USER is, so that the uninstaller, run by whoever,
// gives the per-user places back to that user.
void NotePlace(InstallRecord* record, const char* extension, ValuePlace place,
               const std::string& userSid) {
    RecordedValue value;
    value.place = place;
    value.extension = extension;
    if (place != ValuePlace::Machine) value.userSid = userSid;
    char path[kKeyPathSize];
    switch (place) {
        case ValuePlace::Machine:
            if (MachineExtensionKey(extension, path, sizeof path))
                ReadPlace(HKEY_LOCAL_MACHINE, path, "", &value);
            break;
        case ValuePlace::UserProgId:
        case ValuePlace::UserDefault:
        case ValuePlace::UserChoice:
            if (PerUserExtensionKey(extension, path, sizeof path)) {
                const char* name = place == ValuePlace::UserProgId    ? "ProgID"
                                   : place == ValuePlace::UserDefault ? ""
                                                                      : nullptr;
                ReadPlace(HKEY_CURRENT_USER, path, name, &value);
            }
            break;
    }
    AddRecordedValue(record, value);
}

void NoteNoOpenWith(InstallRecord* record, const std::string& userSid) {
    for (const char* appClass : kPackagedAppClasses) {
        RecordedNoOpenWith entry;
        entry.appClass = appClass;
        entry.userSid = userSid;
        char path[kKeyPathSize];
        FormatText(path, sizeof path, "SOFTWARE\\Classes\\%s", appClass);
        RegistryKey key;
        if (key.Open(HKEY_CURRENT_USER, path, KEY_QUERY_VALUE) == ERROR_SUCCESS) {
            entry.keyExisted = true;
            entry.valueExisted = key.HasValue("NoOpenWith");
        }
        AddRecordedNoOpenWith(record, entry);
    }
}
}  // namespace

InstallRecording::InstallRecording(const char* completedFolder) {
    CopyText(m_folder, completedFolder);
    char path[kFolderTextSize];
    if (!CopyText(path, m_folder) || !AppendText(path, kInstallRecordName)) return;
    // Only a record that is not there is no record; one that cannot be read still holds what
    // stood before the first install, and must not be replaced by what we know.
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
    }
    std::string text;
    std::vector<RefusedEntry> refused;
    bool read = ReadWholeFile(path, kMaxRecordSize, &text) &&
                ParseInstallRecord(text, m_folder, &m_earlier, &refused, CanonicalPath);
    m_earlierState = read ? Earlier::Read : Earlier::Unreadable;
}

void InstallRecording::NoteMissingLevels(const char* folder) {
    // Walks from the top down, so the record lists a chain in creation order.
    std::string text = folder;
    if (text.empty() || text.back() != '\\') text += '\\';
    std::size_t start =
        text.compare(0, 2, "\\\\") == 0 ? text.find('\\', text.find('\\', 2) + 1) : text.find('\\');
    while (start != std::string::npos && start + 1 < text.size()) {
        std::size_t end = text.find('\\', start + 1);
        if (end == std::string::npos) break;
        std::string level = text.substr(0, end + 1);
        if (!Exists(level.c_str())) AddRecordedPath(&m_record.folders, level);
        start = end;
    }
}

void InstallRecording::NoteMissingFolders() {
    NoteMissingLevels(m_folder);
}

void InstallRecording::NoteMissingPayloadFolders() {
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (step.subfolder[0] == '\0') continue;
        char folder[kFolderTextSize];
        if (!CopyText(folder, m_folder) || !AppendText(folder, step.subfolder) ||
            !AppendText(folder, "\\"))
            continue;
        if (!Exists(folder)) AddRecordedPath(&m_record.folders, folder);
    }
}

void InstallRecording::NotePayloadFiles() {
    for (const PayloadStep& step : kPayloadCatalogue) {
        char path[kFolderTextSize];
        if (!CopyText(path, m_folder)) continue;
        if (step.subfolder[0] != '\0' &&
            !(AppendText(path, step.subfolder) && AppendText(path, "\\")))
            continue;
        if (!AppendText(path, step.fileName)) continue;
        RecordedFile file;
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        if (!MeasureFile(path, &file.size, &file.hash) || !HashResource(step, &size, &hash))
            continue;
        if (size != file.size || hash != file.hash) continue;
        file.path = path;
        AddRecordedFile(&m_record, file);
    }
}

void InstallRecording::NoteSettings(const InstallOptions& options) {
    char file[kFolderTextSize];
    if (CopyText(file, m_folder) && AppendText(file, kSettingsFileName))
        AddRecordedPath(&m_record.settingsFiles, file);
    if (options.iniFolder[0] == '\0') return;
    char folder[kFolderTextSize];
    if (!ExpandSettingsFolder(options.iniFolder, folder)) return;
    NoteMissingLevels(folder);
    AddRecordedPath(&m_record.settingsFolders, folder);
    if (AppendText(folder, kSettingsFileName)) AddRecordedPath(&m_record.settingsFiles, folder);
}

void InstallRecording::NotePreviousValues(const InstallOptions& options,
                                          int associationsConfirmed) {
    OsClass osClass = CurrentOsClass();
    std::string userSid = CurrentUserSidText();
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        bool ticked = associationsConfirmed && options.associations[index];
        ValuePlace places[kMaxPlacesPerExtension];
        int count = ExtensionPlaces(osClass, ticked, options.associateForAllUsers != 0, places);
        for (int e = 0; e < row->extensionCount; ++e) {
            for (int p = 0; p < count; ++p)
                NotePlace(&m_record, row->extensions[e].extension, places[p], userSid);
        }
    }
    if (associationsConfirmed && options.anyAssociation && IsWin8Family())
        NoteNoOpenWith(&m_record, userSid);
    // A parent missing now is one the registration is about to create.
    for (const ParentKey& parent : kParentKeys) {
        RegistryKey key;
        if (key.Open(parent.perUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, parent.path,
                     KEY_QUERY_VALUE) != ERROR_SUCCESS)
            AddRecordedPath(&m_record.createdKeys, parent.id);
    }
}

void InstallRecording::NoteLinks(const InstallOptions& options) {
    char desktop[kFolderTextSize];
    GetSpecialFolder(options.allUsers ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_DESKTOP, desktop);
    static const char* const kDesktopLinks[] = {"Fotoquill.lnk", "Fotoquill Thumbnails.lnk"};
    const int wanted[] = {options.desktopShortcut, options.thumbnailsShortcut};
    for (int i = 0; i < 2; ++i) {
        char link[kFolderTextSize];
        if (wanted[i] && CopyText(link, desktop) && AppendText(link, kDesktopLinks[i]) &&
            Exists(link))
            AddRecordedPath(&m_record.links, link);
    }
    if (!options.startMenuGroup) return;
    char group[kFolderTextSize];
    GetSpecialFolder(options.allUsers ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS, group);
    if (!AppendText(group, kGroupFolderName) || !AppendText(group, "\\") || !Exists(group)) return;
    AddRecordedPath(&m_record.groups, group);
    for (const GroupLink& entry : kGroupLinks) {
        char link[kFolderTextSize];
        if (CopyText(link, group) && AppendText(link, entry.linkName) && Exists(link))
            AddRecordedPath(&m_record.links, link);
    }
}

int InstallRecording::Write() const {
    char path[kFolderTextSize];
    if (!CopyText(path, m_folder) || !AppendText(path, kInstallRecordName)) return 0;
    if (m_earlierState == Earlier::Unreadable) return 0;
    InstallRecord record =
        m_earlierState == Earlier::Read ? MergeInstallRecords(m_earlier, m_record) : m_record;
    return ReplaceWholeFile(path, FormatInstallRecord(record), true) ? 1 : 0;
}

void ReportRecordNotWritten(int silent) {
    char message[kMessageTextSize];
    LoadMessage(IDS_RECORD_NOT_WRITTEN, message);
    if (silent) {
        InstallLog::Append(message);
        return;
    }
    char caption[kMessageTextSize];
    LoadMessage(IDS_CAPTION, caption);
    MessageBoxA(GetActiveWindow(), message, caption, MB_ICONWARNING | MB_OK);
}
