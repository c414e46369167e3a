#pragma once
// Test helpers: a registry of its own for each test, and readers for what a test checks.
#include <windows.h>

#include <string>

// Points HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT of this process at
// empty scratch keys for its lifetime (HKEY_CLASSES_ROOT at the scratch machine's
// SOFTWARE\Classes, as Wine has it), and removes them afterwards.
class ScratchRegistry {
  public:
    ScratchRegistry();
    ~ScratchRegistry();
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

  private:
    std::string m_root;
    HKEY m_user = nullptr;
    HKEY m_machine = nullptr;
    HKEY m_classes = nullptr;
};

bool KeyExists(HKEY root, const std::string& path);
// The value as text; "<missing>" when the key or value is absent, "<type N>" when not REG_SZ.
std::string TextValue(HKEY root, const std::string& path, const char* name = nullptr);
// The DWORD value, or -1 when absent or of another type.
long long DwordValue(HKEY root, const std::string& path, const char* name);
// Number of values in a key (the default value counts when set), -1 when the key is absent.
int ValueCount(HKEY root, const std::string& path);
// The names of a key's values exactly as stored (the registry compares them without case).
std::string ValueNames(HKEY root, const std::string& path);
void SetText(HKEY root, const std::string& path, const char* name, const char* text);
