#include "registration/app_registration.h"

#include <windows.h>
#include <shlobj.h>

#include "registration/association_keys.h"
#include "registration/file_association.h"
#include "registration/file_types.h"
#include "registration/packaged_app_classes.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"
#include "registration/registry_names.h"
#include "registration/shortcuts.h"
#include "registration/windows_version.h"

namespace {
void CreateDesktopLinks(const RegistrationTexts& texts, int desktopShortcut, int thumbnailsShortcut,
                        int allUsers) {
    if (desktopShortcut) {
        CreateDesktopLink(texts.viewerPath, "Fotoquill.lnk", nullptr, "Fotoquill - Bildbetrachter",
                          nullptr, 0, allUsers);
    }
    if (thumbnailsShortcut) {
        CreateDesktopLink(texts.viewerPath, "Fotoquill Thumbnails.lnk", texts.viewerPath,
                          "Fotoquill - Thumbnails", "/thumbs", 7, allUsers);
    }
}

// Folders and drives get a context-menu entry that opens the thumbnail view.
void WriteFolderVerb(const RegistrationTexts& texts) {
    for (const char* owner : kFolderVerbOwners) {
        char path[kKeyPathSize];
        if (FormatBounded(path, sizeof path, "SOFTWARE\\Classes\\%s\\shell\\%s", owner,
                          kFolderVerb)) {
            SetDefaultText(HKEY_LOCAL_MACHINE, path, kFolderVerb);
        }
        if (FormatBounded(path, sizeof path, "SOFTWARE\\Classes\\%s\\shell\\%s\\command", owner,
                          kFolderVerb)) {
            SetDefaultText(HKEY_LOCAL_MACHINE, path, texts.folderVerbCommand);
        }
    }
}

// The next setup finds this installation by reading the open command back.
void WriteViewerClass(const RegistrationTexts& texts) {
    SetDefaultText(HKEY_LOCAL_MACHINE, kViewerClassKey, "Fotoquill");
    SetDefaultText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill\\shell\\open\\command",
                   texts.openCommand);
    DeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Fotoquill\\DefaultIcon");
}

void WriteApplicationEntry(const RegistrationTexts& texts) {
    SetDefaultText(HKEY_CLASSES_ROOT, "Applications\\fqshow32.exe\\shell\\open\\command",
                   texts.openCommand);
    RegistryKey key;
    if (key.Open(HKEY_CLASSES_ROOT, kApplicationEntryKey, KEY_ALL_ACCESS) ==
        ERROR_SUCCESS) {
        key.SetText("FriendlyAppName", "Fotoquill 32-bit");
    }
}

void WriteUninstallEntry(const RegistrationTexts& texts) {
    SetDefaultText(HKEY_LOCAL_MACHINE, kUninstallKey, "");
    RegistryKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_ALL_ACCESS) != ERROR_SUCCESS) return;
    key.SetText("DisplayName", "Fotoquill (remove only)");
    key.SetText("UninstallString", texts.uninstallString);
    key.SetText("Publisher", "Tobar Velinek");
    key.SetText("InstallLocation", texts.folder);
    key.SetText("DisplayVersion", "4.42");
    key.SetText("DisplayIcon", texts.displayIcon);
    key.SetDword("VersionMajor", 4);
    key.SetDword("VersionMinor", 42);
    key.SetDword("EstimatedSize", 3072);
    char quiet[kCommandTextSize];
    if (FormatBounded(quiet, sizeof quiet, "%s /silent", texts.uninstallString))
        key.SetText("QuietUninstallString", quiet);
    // The uninstaller only removes; there is nothing to modify or repair.
    key.SetDword("NoModify", 1);
    key.SetDword("NoRepair", 1);
}

void WriteCapabilities(const RegistrationTexts& texts) {
    RegistryKey key;
    key.Create(HKEY_LOCAL_MACHINE, kProductKey);
    key.Close();
    SetDefaultText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fotoquill\\shell\\open\\command",
                   texts.applicationCommand);
    if (key.Create(HKEY_LOCAL_MACHINE, kCapabilitiesKey) == ERROR_SUCCESS) {
        key.SetText(
            "ApplicationDescription",
            "Picture viewer, editor and converter - one of the most popular viewers worldwide");
    }
    key.Create(HKEY_LOCAL_MACHINE, kFileAssociationsKey);
    key.Close();
    if (key.Open(HKEY_LOCAL_MACHINE, kRegisteredApplicationsKey, KEY_SET_VALUE) == ERROR_SUCCESS) {
        key.SetText(kRegisteredApplicationName, kCapabilitiesKey);
    }
}

// Rows are visited in catalogue order; on Vista and later every row, so that all classes
// and capabilities exist even where the user ticked nothing.
void RegisterFileTypes(const RegistrationTexts& texts, OsClass osClass, const int effective[],
                       int associateForAllUsers) {
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        if (osClass != OsClass::VistaClass && !effective[index]) continue;
        char iconText[kCommandTextSize];
        if (!FormatIconText(row->iconKind, texts.viewerPath, iconText, sizeof iconText)) continue;
        for (int e = 0; e < row->extensionCount; ++e) {
            RegisterExtension(row->extensions[e].extension, row->extensions[e].classSuffix,
                              texts.openCommand, iconText, osClass, associateForAllUsers,
                              effective[index]);
        }
    }
}
}  // namespace

void WriteNoOpenWithKeys() {
    for (const char* appClass : kPackagedAppClasses) {
        char path[kKeyPathSize];
        RegistryKey key;
        if (FormatBounded(path, sizeof path, "SOFTWARE\\Classes\\%s", appClass) &&
            key.Create(HKEY_CURRENT_USER, path) == ERROR_SUCCESS)
            key.SetText("NoOpenWith", "");
    }
}

int RunRegistration(int associationsConfirmed, int anyAssociation, const char* targetFolder,
                    int startMenuGroup, int desktopShortcut, int thumbnailsShortcut, int allUsers,
                    const int associations[kFileTypeCount], int associateForAllUsers) {
    OsClass osClass = CurrentOsClass();
    RegistrationTexts texts;
    // Every entry names the viewer; a folder whose viewer path does not fit registers nothing.
    if (!BuildRegistrationTexts(targetFolder, &texts)) return 1;

    if (startMenuGroup) CreateStartMenuGroup(texts.folder, allUsers);
    CreateDesktopLinks(texts, desktopShortcut, thumbnailsShortcut, allUsers);
    if (thumbnailsShortcut && osClass == OsClass::VistaClass) WriteFolderVerb(texts);

    WriteViewerClass(texts);
    WriteApplicationEntry(texts);
    WriteUninstallEntry(texts);
    if (osClass == OsClass::VistaClass) WriteCapabilities(texts);

    // A declined question leaves every row unticked for this run.
    int effective[kFileTypeCount];
    for (int i = 0; i < kFileTypeCount; ++i)
        effective[i] = associationsConfirmed && associations[i] ? 1 : 0;
    RegisterFileTypes(texts, osClass, effective, associateForAllUsers);

    if (associationsConfirmed && anyAssociation) {
        if (IsWin8Family()) WriteNoOpenWithKeys();
        SystemParametersInfoA(SPI_SETICONS, 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        SHChangeNotify(SHCNE_ASSOCCHANGED, 0x2000, nullptr, nullptr);
    }
    return 1;
}
