#pragma once
// Registry key paths of one extension's registration. Each returns false, with
// an empty text, when the path does not fit (an absurdly long extension).
#include <cstddef>

// HKEY_CURRENT_USER: the parent of the per-user extension keys.
constexpr const char* kFileExtsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts";
// HKEY_CURRENT_USER: the per-user extension key of the XP scheme.
bool PerUserExtensionKey(const char* extension, char* out, std::size_t size);
// HKEY_CURRENT_USER: the user's choice for the extension (Vista scheme).
bool UserChoiceKey(const char* extension, char* out, std::size_t size);
// HKEY_LOCAL_MACHINE: "SOFTWARE\Classes\.<extension>".
bool MachineExtensionKey(const char* extension, char* out, std::size_t size);
// HKEY_LOCAL_MACHINE: the class key, its open command and its icon.
bool ClassKey(const char* classSuffix, char* out, std::size_t size);
bool ClassOpenCommandKey(const char* classSuffix, char* out, std::size_t size);
bool ClassIconKey(const char* classSuffix, char* out, std::size_t size);
// The capabilities value of a class: "." and the class suffix.
bool CapabilityValueName(const char* classSuffix, char* out, std::size_t size);

// HKEY_LOCAL_MACHINE: where the Vista scheme lists the viewer's classes.
constexpr const char* kFileAssociationsKey = "SOFTWARE\\Fotoquill\\Capabilities\\FileAssociations";
