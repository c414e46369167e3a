#pragma once
// Registry keys and values that belong to Fotoquill alone, named once for the
// setup that writes them and the uninstaller that removes them.

// HKEY_LOCAL_MACHINE unless said otherwise.
constexpr const char* kViewerClassKey = "SOFTWARE\\Classes\\Fotoquill";
constexpr const char* kApplicationEntryKey = "Applications\\fqshow32.exe";  // HKEY_CLASSES_ROOT
constexpr const char* kUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Fotoquill";
constexpr const char* kProductKey = "SOFTWARE\\Fotoquill";
constexpr const char* kCapabilitiesKey = "SOFTWARE\\Fotoquill\\Capabilities";
// Shared key: only our value in it is ours.
constexpr const char* kRegisteredApplicationsKey = "SOFTWARE\\RegisteredApplications";
constexpr const char* kRegisteredApplicationName = "Fotoquill";
// The context-menu verb for folders and drives, below "SOFTWARE\Classes\<owner>\shell\".
constexpr const char* kFolderVerb = "Browse with &Fotoquill";
constexpr const char* kFolderVerbOwners[] = {"Directory", "Drive"};

// Parent keys that the registration's writes create where a fresh profile lacks
// them; the record names the ones it created by id, the uninstaller removes them
// when empty. Children come before their parents.
struct ParentKey {
    const char* id;
    bool perUser;  // HKEY_CURRENT_USER, else HKEY_LOCAL_MACHINE
    const char* path;
};
constexpr ParentKey kParentKeys[] = {
    {"fileexts", true, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts"},
    {"directory-shell", false, "SOFTWARE\\Classes\\Directory\\shell"},
    {"directory", false, "SOFTWARE\\Classes\\Directory"},
    {"drive-shell", false, "SOFTWARE\\Classes\\Drive\\shell"},
    {"drive", false, "SOFTWARE\\Classes\\Drive"},
};
