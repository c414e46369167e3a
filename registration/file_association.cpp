#include "registration/file_association.h"

#include "registration/association_keys.h"
#include "registration/registration_text.h"
#include "registration/registry_key.h"

namespace {
// The XP scheme points the extension at the class per user, machine-wide only on request.
void PointPerUser(const char* extension, const char* className, int forAllUsers) {
    char path[kKeyPathSize];
    if (PerUserExtensionKey(extension, path, sizeof path)) {
        SetDefaultText(HKEY_CURRENT_USER, path, "");
        RegistryKey key;
        if (key.Open(HKEY_CURRENT_USER, path, KEY_ALL_ACCESS) == ERROR_SUCCESS) {
            key.SetText("ProgID", className);
        }
    }
    if (forAllUsers) {
        if (MachineExtensionKey(extension, path, sizeof path)) {
            SetDefaultText(HKEY_LOCAL_MACHINE, path, className);
        }
    }
}

void PointMachineWide(const char* extension, const char* className) {
    char path[kKeyPathSize];
    if (MachineExtensionKey(extension, path, sizeof path)) {
        SetDefaultText(HKEY_LOCAL_MACHINE, path, className);
    }
}

void WriteClass(const char* classSuffix, const char* openCommand, const char* iconText) {
    char path[kKeyPathSize];
    char description[kClassNameSize];
    if (ClassKey(classSuffix, path, sizeof path) &&
        FormatClassDescription(classSuffix, description, sizeof description)) {
        SetDefaultText(HKEY_LOCAL_MACHINE, path, description);
    }
    if (ClassOpenCommandKey(classSuffix, path, sizeof path)) {
        SetDefaultText(HKEY_LOCAL_MACHINE, path, openCommand);
    }
    if (ClassIconKey(classSuffix, path, sizeof path)) {
        SetDefaultText(HKEY_LOCAL_MACHINE, path, iconText);
    }
}

// The capabilities value is named by the class suffix, so extensions sharing a class share it.
void WriteCapability(const char* classSuffix, const char* className) {
    char valueName[kClassNameSize];
    if (!CapabilityValueName(classSuffix, valueName, sizeof valueName)) return;
    RegistryKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, kFileAssociationsKey, KEY_SET_VALUE) == ERROR_SUCCESS) {
        key.SetText(valueName, className);
    }
}

// A user choice is replaced, never edited, even when it already names our class.
void ReplaceUserChoice(const char* extension, const char* className) {
    char path[kKeyPathSize];
    if (!UserChoiceKey(extension, path, sizeof path)) return;
    DeleteKey(HKEY_CURRENT_USER, path);
    RegistryKey key;
    if (key.Create(HKEY_CURRENT_USER, path) == ERROR_SUCCESS) key.SetText("Progid", className);
}
}  // namespace

void RegisterExtension(const char* extension, const char* classSuffix, const char* openCommand,
                       const char* iconText, OsClass osClass, int forAllUsers, int ticked) {
    char className[kClassNameSize];
    if (!FormatClassName(classSuffix, className, sizeof className)) return;

    switch (osClass) {
        case OsClass::XpClass:
            PointPerUser(extension, className, forAllUsers);
            break;
        case OsClass::VistaClass:
            if (ticked) PointMachineWide(extension, className);
            break;
        case OsClass::OlderClass:
            PointMachineWide(extension, className);
            break;
    }

    WriteClass(classSuffix, openCommand, iconText);
    if (osClass != OsClass::VistaClass) return;

    WriteCapability(classSuffix, className);
    if (ticked) ReplaceUserChoice(extension, className);
}
