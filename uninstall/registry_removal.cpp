#include "uninstall/registry_removal.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"
#include "registration/registry_names.h"
#include "common/user_sid.h"
#include "uninstall/removal_rules.h"
#include "uninstall/user_hive.h"

namespace {
// RegDeleteKey removes only leaves on the NT line, so the tree goes bottom up.
bool DeleteTree(HKEY root, const std::string& path) {
    {
        RegistryKey key;
        if (key.Open(root, path.c_str(), KEY_READ) != ERROR_SUCCESS) return false;
    }
    for (;;) {
        HKEY raw = nullptr;
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) break;
        char child[256];
        LONG status = RegEnumKeyA(raw, 0, child, sizeof child);
        RegCloseKey(raw);
        if (status != ERROR_SUCCESS) break;
        if (!DeleteTree(root, path + "\\" + child)) break;
    }
    return DeleteKey(root, path.c_str()) == ERROR_SUCCESS;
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

// Applies the decision for one value; true when it changed something.
bool GiveBack(RegistryKey& key, const char* valueName, ValuePlace place,
              const RecordedValue* recorded, HKEY userRoot) {
    char current[1024];
    bool exists = key.QueryText(valueName, current, sizeof current) == ERROR_SUCCESS;
    switch (DecideValueAction(place, exists, exists ? current : "", recorded,
                              PreviousClassExists(userRoot, recorded))) {
        case ValueAction::Leave:
            return false;
        case ValueAction::Restore:
            return key.SetText(valueName, recorded->previous.c_str()) == ERROR_SUCCESS;
        case ValueAction::Delete:
            return key.DeleteValue(valueName) == ERROR_SUCCESS;
    }
    return false;
}

// A key that the record says the setup created goes once nothing is left in it.
void DeleteIfCreatedAndEmpty(HKEY root, const char* path, bool created, UninstallReport* report) {
    if (!created) return;
    RegistryKey key;
    if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS || !key.IsEmpty()) return;
    key.Close();
    if (DeleteKey(root, path) == ERROR_SUCCESS) report->Removed();
}

bool CreatedBySetup(const RecordedValue* recorded) {
    return recorded != nullptr && !recorded->keyExisted;
}

void GiveBackMachineValue(const RemovalContext& context, const char* extension) {
    char path[kKeyPathSize];
    if (!MachineExtensionKey(extension, path, sizeof path)) return;
    const RecordedValue* recorded = FindRecorded(context.record, ValuePlace::Machine, extension);
    RegistryKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, path, KEY_QUERY_VALUE | KEY_SET_VALUE) != ERROR_SUCCESS)
        return;
    if (GiveBack(key, "", ValuePlace::Machine, recorded, nullptr)) context.report->Removed();
    key.Close();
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
        if (DeleteKey(root, choicePath) == ERROR_SUCCESS) context.report->Removed();
    }
    const RecordedValue* progIdRecord =
        FindRecorded(record, ValuePlace::UserProgId, extension, userSid);
    const RecordedValue* defaultRecord =
        FindRecorded(record, ValuePlace::UserDefault, extension, userSid);
    const RecordedValue* choiceRecord =
        FindRecorded(record, ValuePlace::UserChoice, extension, userSid);
    RegistryKey key;
    if (key.Open(root, path, KEY_QUERY_VALUE | KEY_SET_VALUE) != ERROR_SUCCESS) return;
    if (GiveBack(key, "ProgID", ValuePlace::UserProgId, progIdRecord, root))
        context.report->Removed();
    if (GiveBack(key, "", ValuePlace::UserDefault, defaultRecord, root)) context.report->Removed();
    key.Close();
    bool created = CreatedBySetup(progIdRecord) || CreatedBySetup(defaultRecord) ||
                   CreatedBySetup(choiceRecord);
    DeleteIfCreatedAndEmpty(root, path, created, context.report);
}

void RemoveNoOpenWith(const RemovalContext& context, const InstallRecord& record, HKEY root,
                      const std::string& userSid) {
    for (const RecordedNoOpenWith& entry : record.noOpenWith) {
        if (entry.userSid != userSid) continue;
        std::string path = "SOFTWARE\\Classes\\" + entry.appClass;
        RegistryKey key;
        if (key.Open(root, path.c_str(), KEY_QUERY_VALUE | KEY_SET_VALUE) != ERROR_SUCCESS)
            continue;
        if (!entry.valueExisted && key.DeleteValue("NoOpenWith") == ERROR_SUCCESS)
            context.report->Removed();
        key.Close();
        DeleteIfCreatedAndEmpty(root, path.c_str(), !entry.keyExisted, context.report);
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
            DeleteIfCreatedAndEmpty(hive.Root(), parent.path, created, context.report);
    }
}

void DeleteOwnKeys(const RemovalContext& context) {
    std::vector<std::string> keys = {kViewerClassKey, kProductKey, kUninstallKey};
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
        if (DeleteTree(HKEY_LOCAL_MACHINE, path)) context.report->Removed();
    }
    if (DeleteTree(HKEY_CLASSES_ROOT, kApplicationEntryKey)) context.report->Removed();

    RegistryKey shared;
    char value[kKeyPathSize];
    if (shared.Open(HKEY_LOCAL_MACHINE, kRegisteredApplicationsKey,
                    KEY_QUERY_VALUE | KEY_SET_VALUE) == ERROR_SUCCESS &&
        shared.QueryText(kRegisteredApplicationName, value, sizeof value) == ERROR_SUCCESS &&
        lstrcmpiA(value, kCapabilitiesKey) == 0 &&
        shared.DeleteValue(kRegisteredApplicationName) == ERROR_SUCCESS)
        context.report->Removed();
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
