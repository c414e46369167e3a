#include "uninstall/registry_removal.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

#include "registration/association_keys.h"
#include "registration/file_types.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"
#include "registration/registry_names.h"
#include "uninstall/removal_rules.h"

namespace {
bool IsNotFound(LONG status) {
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

std::string KeyName(HKEY root, const std::string& path) {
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
        std::snprintf(reason, sizeof reason, "Registrierung, Fehler %ld",
                      static_cast<long>(status));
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

const RecordedValue* FindRecorded(const RemovalContext& context, ValuePlace place,
                                  const char* extension) {
    for (const RecordedValue& value : context.record.values) {
        if (value.place == place && value.extension == extension) return &value;
    }
    return nullptr;
}

// Applies the decision for one value. The key is opened for writing only when something
// is to change, so a key we may read but not write counts only where we had to write.
void GiveBack(HKEY root, const char* path, const char* valueName, ValuePlace place,
              const RecordedValue* recorded, UninstallReport* report) {
    RegistryKey key;
    LONG status = key.Open(root, path, KEY_QUERY_VALUE);
    std::string item = KeyName(root, path) + "|" + valueName;
    if (status != ERROR_SUCCESS) {
        if (!IsNotFound(status)) Count(status, item, report);
        return;
    }
    char current[1024];
    bool exists = key.QueryText(valueName, current, sizeof current) == ERROR_SUCCESS;
    ValueAction action = DecideValueAction(place, exists, exists ? current : "", recorded);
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
void DeleteIfCreatedAndEmpty(HKEY root, const char* path, bool created, UninstallReport* report) {
    if (!created) return;
    RegistryKey key;
    LONG status = key.Open(root, path, KEY_READ);
    if (status != ERROR_SUCCESS) {
        if (!IsNotFound(status)) Count(status, KeyName(root, path), report);
        return;
    }
    if (!key.IsEmpty()) return;
    key.Close();
    Count(DeleteKey(root, path), KeyName(root, path), report);
}

bool CreatedBySetup(const RecordedValue* recorded) {
    return recorded != nullptr && !recorded->keyExisted;
}

void GiveBackMachineValue(const RemovalContext& context, const char* extension) {
    char path[kKeyPathSize];
    if (!MachineExtensionKey(extension, path, sizeof path)) return;
    const RecordedValue* recorded = FindRecorded(context, ValuePlace::Machine, extension);
    GiveBack(HKEY_LOCAL_MACHINE, path, "", ValuePlace::Machine, recorded, context.report);
    DeleteIfCreatedAndEmpty(HKEY_LOCAL_MACHINE, path, CreatedBySetup(recorded), context.report);
}

void GiveBackUserValues(const RemovalContext& context, const char* extension) {
    char path[kKeyPathSize];
    char choicePath[kKeyPathSize];
    if (!PerUserExtensionKey(extension, path, sizeof path) ||
        !UserChoiceKey(extension, choicePath, sizeof choicePath))
        return;
    // The earlier choice cannot come back: the setup replaced it, and since Windows 8 it
    // carries a hash that no program can compute.
    RegistryKey choice;
    char progId[256];
    if (choice.Open(HKEY_CURRENT_USER, choicePath, KEY_QUERY_VALUE) == ERROR_SUCCESS &&
        choice.QueryText("Progid", progId, sizeof progId) == ERROR_SUCCESS && IsOurProgId(progId)) {
        choice.Close();
        Count(DeleteKey(HKEY_CURRENT_USER, choicePath), KeyName(HKEY_CURRENT_USER, choicePath),
              context.report);
    }
    const RecordedValue* progIdRecord = FindRecorded(context, ValuePlace::UserProgId, extension);
    const RecordedValue* defaultRecord = FindRecorded(context, ValuePlace::UserDefault, extension);
    const RecordedValue* choiceRecord = FindRecorded(context, ValuePlace::UserChoice, extension);
    GiveBack(HKEY_CURRENT_USER, path, "ProgID", ValuePlace::UserProgId, progIdRecord,
             context.report);
    GiveBack(HKEY_CURRENT_USER, path, "", ValuePlace::UserDefault, defaultRecord, context.report);
    bool created = CreatedBySetup(progIdRecord) || CreatedBySetup(defaultRecord) ||
                   CreatedBySetup(choiceRecord);
    DeleteIfCreatedAndEmpty(HKEY_CURRENT_USER, path, created, context.report);
}

void RemoveNoOpenWith(const RemovalContext& context) {
    for (const RecordedNoOpenWith& entry : context.record.noOpenWith) {
        std::string path = "SOFTWARE\\Classes\\" + entry.appClass;
        RegistryKey key;
        LONG status = key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_QUERY_VALUE);
        if (status != ERROR_SUCCESS) {
            if (!IsNotFound(status))
                Count(status, KeyName(HKEY_CURRENT_USER, path), context.report);
            continue;
        }
        if (!entry.valueExisted && key.HasValue("NoOpenWith")) {
            status = key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_QUERY_VALUE | KEY_SET_VALUE);
            if (status == ERROR_SUCCESS) status = key.DeleteValue("NoOpenWith");
            Count(status, KeyName(HKEY_CURRENT_USER, path) + "|NoOpenWith", context.report);
        }
        key.Close();
        DeleteIfCreatedAndEmpty(HKEY_CURRENT_USER, path.c_str(), !entry.keyExisted, context.report);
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
        for (int e = 0; e < row->extensionCount; ++e) {
            GiveBackMachineValue(context, row->extensions[e].extension);
            GiveBackUserValues(context, row->extensions[e].extension);
        }
    }
    RemoveNoOpenWith(context);
    DeleteOwnKeys(context);
    for (const ParentKey& parent : kParentKeys) {
        bool created = false;
        for (const std::string& id : context.record.createdKeys)
            created = created || id == parent.id;
        DeleteIfCreatedAndEmpty(parent.perUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE,
                                parent.path, created, context.report);
    }
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}
