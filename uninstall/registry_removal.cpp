#include "uninstall/registry_removal.h"

#include <windows.h>
#include <shlobj.h>

#include "common/text_format.h"
#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"
#include "registration/registry_names.h"
#include "common/user_sid.h"
#include "uninstall/removal_rules.h"
#include "uninstall/user_hive.h"

namespace {
bool IsNotFound(LONG status) {
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

// A user's hive opened through HKEY_USERS is named by its SID in the report.
std::string KeyName(HKEY root, const std::string& path, const std::string& userSid = "") {
    if (!userSid.empty()) return "HKU\\" + userSid + "\\" + path;
    const char* rootName = root == HKEY_LOCAL_MACHINE  ? "HKLM\\"
                           : root == HKEY_CURRENT_USER ? "HKCU\\"
                           : root == HKEY_CLASSES_ROOT ? "HKCR\\"
                                                       : "";
    return rootName + path;
}

// One registry step's result: done counts as removed, "not found" means an earlier run or
// someone else took it already, anything else stays for a later run.
void Count(LONG status, const std::string& item, UninstallReport* report) {
    if (status == ERROR_SUCCESS) {
        report->Removed();
    } else if (!IsNotFound(status)) {
        char reason[48];
        FormatText(reason, sizeof reason, "Registrierung, Fehler %ld", static_cast<long>(status));
        report->Retry(item, reason);
    }
}

// RegDeleteKey removes only leaves on the NT line, so the tree goes bottom up.
LONG DeleteTree(HKEY root, const std::string& path) {
    for (;;) {
        HKEY raw = nullptr;
        LONG status = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &raw);
        if (status != ERROR_SUCCESS) return status;
        char child[256];
        status = RegEnumKeyA(raw, 0, child, sizeof child);
        RegCloseKey(raw);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) return status;
        status = DeleteTree(root, path + "\\" + child);
        if (status != ERROR_SUCCESS && !IsNotFound(status)) return status;
    }
    return DeleteKey(root, path.c_str());
}

// userSid: "" for the machine's places.
const RecordedValue* FindRecorded(const InstallRecord& record, ValuePlace place,
                                  const char* extension, const std::string& userSid = "") {
    for (const RecordedValue& value : record.values) {
        if (value.place == place && value.extension == extension && value.userSid == userSid)
            return &value;
    }
    return nullptr;
}

// Whether the class a recorded previous value names still exists: machine-wide or, for a
// per-user place (userRoot), among the user's own classes.
bool PreviousClassExists(HKEY userRoot, const RecordedValue* recorded) {
    if (recorded == nullptr || !recorded->valueExisted || recorded->previous.empty()) return false;
    std::string path = "SOFTWARE\\Classes\\" + recorded->previous;
    RegistryKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_QUERY_VALUE) == ERROR_SUCCESS) return true;
    return userRoot != nullptr &&
           key.Open(userRoot, path.c_str(), KEY_QUERY_VALUE) == ERROR_SUCCESS;
}

// Applies the decision for one value. The key is opened for writing only when something
// is to change, so a key we may read but not write counts only where we had to write.
// userRoot: the user's hive for a per-user place, nullptr for the machine's.
void GiveBack(HKEY root, const char* path, const char* valueName, ValuePlace place,
              const RecordedValue* recorded, HKEY userRoot, const std::string& userSid,
              UninstallReport* report) {
    RegistryKey key;
    LONG status = key.Open(root, path, KEY_QUERY_VALUE);
    std::string item = KeyName(root, path, userSid) + "|" + valueName;
    if (status != ERROR_SUCCESS) {
        if (!IsNotFound(status)) Count(status, item, report);
        return;
    }
    char current[1024];
    bool exists = key.QueryText(valueName, current, sizeof current) == ERROR_SUCCESS;
    ValueAction action = DecideValueAction(place, exists, exists ? current : "", recorded,
                                           PreviousClassExists(userRoot, recorded));
    if (action == ValueAction::Leave) return;
    status = key.Open(root, path, KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (status == ERROR_SUCCESS) {
        status = action == ValueAction::Restore ? key.SetText(valueName, recorded->previous.c_str())
                                                : key.DeleteValue(valueName);
    }
    // A value that vanished meanwhile is no value of ours any more.
    Count(status, item, report);
}

// A key that the record says the setup created goes once nothing is left in it.
void DeleteIfCreatedAndEmpty(HKEY root, const char* path, bool created, UninstallReport* report,
                             const std::string& userSid = "") {
    if (!created) return;
    RegistryKey key;
    LONG status = key.Open(root, path, KEY_READ);
    if (status != ERROR_SUCCESS) {
        if (!IsNotFound(status)) Count(status, KeyName(root, path, userSid), report);
        return;
    }
    if (!key.IsEmpty()) return;
    key.Close();
    Count(DeleteKey(root, path), KeyName(root, path, userSid), report);
}

bool CreatedBySetup(const RecordedValue* recorded) {
    return recorded != nullptr && !recorded->keyExisted;
}

void GiveBackMachineValue(const RemovalContext& context, const char* extension) {
    char path[kKeyPathSize];
    if (!MachineExtensionKey(extension, path, sizeof path)) return;
    const RecordedValue* recorded = FindRecorded(context.record, ValuePlace::Machine, extension);
    GiveBack(HKEY_LOCAL_MACHINE, path, "", ValuePlace::Machine, recorded, nullptr, "",
             context.report);
    DeleteIfCreatedAndEmpty(HKEY_LOCAL_MACHINE, path, CreatedBySetup(recorded), context.report);
}

// One user's places of one extension, in that user's hive (root).
void GiveBackUserValues(const RemovalContext& context, const InstallRecord& record, HKEY root,
                        const std::string& userSid, const char* extension) {
    char path[kKeyPathSize];
    char choicePath[kKeyPathSize];
    if (!PerUserExtensionKey(extension, path, sizeof path) ||
        !UserChoiceKey(extension, choicePath, sizeof choicePath))
        return;
    // The earlier choice cannot come back: the setup replaced it, and since Windows 8 it
    // carries a hash that no program can compute.
    RegistryKey choice;
    char progId[256];
    if (choice.Open(root, choicePath, KEY_QUERY_VALUE) == ERROR_SUCCESS &&
        choice.QueryText("Progid", progId, sizeof progId) == ERROR_SUCCESS &&
        IsOurUserChoice(progId)) {
        choice.Close();
        Count(DeleteKey(root, choicePath), KeyName(root, choicePath, userSid), context.report);
    }
    const RecordedValue* progIdRecord =
        FindRecorded(record, ValuePlace::UserProgId, extension, userSid);
    const RecordedValue* defaultRecord =
        FindRecorded(record, ValuePlace::UserDefault, extension, userSid);
    const RecordedValue* choiceRecord =
        FindRecorded(record, ValuePlace::UserChoice, extension, userSid);
    GiveBack(root, path, "ProgID", ValuePlace::UserProgId, progIdRecord, root, userSid,
             context.report);
    GiveBack(root, path, "", ValuePlace::UserDefault, defaultRecord, root, userSid, context.report);
    bool created = CreatedBySetup(progIdRecord) || CreatedBySetup(defaultRecord) ||
                   CreatedBySetup(choiceRecord);
    DeleteIfCreatedAndEmpty(root, path, created, context.report, userSid);
}

void RemoveNoOpenWith(const RemovalContext& context, const InstallRecord& record, HKEY root,
                      const std::string& userSid) {
    for (const RecordedNoOpenWith& entry : record.noOpenWith) {
        if (entry.userSid != userSid) continue;
        std::string path = "SOFTWARE\\Classes\\" + entry.appClass;
        RegistryKey key;
        LONG status = key.Open(root, path.c_str(), KEY_QUERY_VALUE);
        if (status != ERROR_SUCCESS) {
            if (!IsNotFound(status)) Count(status, KeyName(root, path, userSid), context.report);
            continue;
        }
        if (!entry.valueExisted && key.HasValue("NoOpenWith")) {
            status = key.Open(root, path.c_str(), KEY_QUERY_VALUE | KEY_SET_VALUE);
            if (status == ERROR_SUCCESS) status = key.DeleteValue("NoOpenWith");
            Count(status, KeyName(root, path, userSid) + "|NoOpenWith", context.report);
        }
        key.Close();
        DeleteIfCreatedAndEmpty(root, path.c_str(), !entry.keyExisted, context.report, userSid);
    }
}

// Everything of one user: the per-user places of every extension, the packaged apps'
// classes and a per-user parent key the setup created. A user whose hive is not loaded
// keeps them, listed.
void RemoveUserPlaces(const RemovalContext& context, const InstallRecord& record,
                      const std::string& userSid) {
    UserHive hive;
    if (!hive.Open(userSid)) {
        context.report->Kept("Benutzerbezogene Eintr\xE4ge von " + userSid,
                             "Benutzerprofil nicht geladen");
        return;
    }
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        for (int e = 0; e < row->extensionCount; ++e)
            GiveBackUserValues(context, record, hive.Root(), userSid, row->extensions[e].extension);
    }
    RemoveNoOpenWith(context, record, hive.Root(), userSid);
    for (const ParentKey& parent : kParentKeys) {
        bool created = false;
        for (const std::string& id : record.createdKeys) created = created || id == parent.id;
        if (parent.perUser)
            DeleteIfCreatedAndEmpty(hive.Root(), parent.path, created, context.report, userSid);
    }
}

void DeleteOwnKeys(const RemovalContext& context) {
    // The uninstall entry is not among them: it goes last, once nothing is left for a later run.
    std::vector<std::string> keys = {kViewerClassKey, kProductKey};
    for (const char* owner : kFolderVerbOwners) {
        keys.push_back(std::string("SOFTWARE\\Classes\\") + owner + "\\shell\\" + kFolderVerb);
    }
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        for (int e = 0; e < row->extensionCount; ++e) {
            char path[kKeyPathSize];
            if (ClassKey(row->extensions[e].classSuffix, path, sizeof path)) {
                bool known = false;
                for (const std::string& seen : keys) known = known || seen == path;
                if (!known) keys.push_back(path);
            }
        }
    }
    for (const std::string& path : keys) {
        Count(DeleteTree(HKEY_LOCAL_MACHINE, path), KeyName(HKEY_LOCAL_MACHINE, path),
              context.report);
    }
    Count(DeleteTree(HKEY_CLASSES_ROOT, kApplicationEntryKey),
          KeyName(HKEY_CLASSES_ROOT, kApplicationEntryKey), context.report);

    RegistryKey shared;
    char value[kKeyPathSize];
    if (shared.Open(HKEY_LOCAL_MACHINE, kRegisteredApplicationsKey, KEY_QUERY_VALUE) ==
            ERROR_SUCCESS &&
        shared.QueryText(kRegisteredApplicationName, value, sizeof value) == ERROR_SUCCESS &&
        lstrcmpiA(value, kCapabilitiesKey) == 0) {
        LONG status = shared.Open(HKEY_LOCAL_MACHINE, kRegisteredApplicationsKey,
                                  KEY_QUERY_VALUE | KEY_SET_VALUE);
        if (status == ERROR_SUCCESS) status = shared.DeleteValue(kRegisteredApplicationName);
        Count(status,
              KeyName(HKEY_LOCAL_MACHINE, kRegisteredApplicationsKey) + "|" +
                  kRegisteredApplicationName,
              context.report);
    }
}
}  // namespace

std::string RegisteredInstallFolder() {
    RegistryKey key;
    char folder[kPathTextSize];
    if (key.Open(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_QUERY_VALUE) != ERROR_SUCCESS ||
        key.QueryText("InstallLocation", folder, sizeof folder) != ERROR_SUCCESS)
        return "";
    return folder;
}

bool AnyRegistrationFound() {
    RegistryKey key;
    return key.Open(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_QUERY_VALUE) == ERROR_SUCCESS ||
           key.Open(HKEY_LOCAL_MACHINE, kViewerClassKey, KEY_QUERY_VALUE) == ERROR_SUCCESS;
}

bool UninstallEntryRemovable(UninstallReport* report) {
    HKEY key = nullptr;
    LONG status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | DELETE, &key);
    if (status == ERROR_SUCCESS) RegCloseKey(key);
    if (status == ERROR_SUCCESS || IsNotFound(status)) return true;
    Count(status, KeyName(HKEY_LOCAL_MACHINE, kUninstallKey), report);
    return false;
}

void RemoveUninstallEntry(UninstallReport* report) {
    Count(DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey), KeyName(HKEY_LOCAL_MACHINE, kUninstallKey),
          report);
}

void RemoveRegistration(const RemovalContext& context) {
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        for (int e = 0; e < row->extensionCount; ++e)
            GiveBackMachineValue(context, row->extensions[e].extension);
    }
    // Per-user entries without a SID come from the last release: the running user's.
    InstallRecord record = WithRunningUser(context.record, CurrentUserSidText());
    for (const std::string& userSid : RecordedUsers(record))
        RemoveUserPlaces(context, record, userSid);
    DeleteOwnKeys(context);
    for (const ParentKey& parent : kParentKeys) {
        bool created = false;
        for (const std::string& id : context.record.createdKeys)
            created = created || id == parent.id;
        if (!parent.perUser)
            DeleteIfCreatedAndEmpty(HKEY_LOCAL_MACHINE, parent.path, created, context.report);
    }
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}
