#pragma once
// A registry key handle that closes itself, and the two default-value and
// deletion calls that work on paths. Every call returns the platform's error code.
#include <windows.h>

class RegistryKey {
  public:
    RegistryKey() = default;
    ~RegistryKey() { Close(); }
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // RegOpenKeyExA with the given access.
    LONG Open(HKEY root, const char* path, REGSAM access);
    // RegCreateKeyA: opens the key, creating it and any missing parents.
    LONG Create(HKEY root, const char* path);
    bool IsOpen() const { return m_key != nullptr; }
    // RegSetValueExA with REG_SZ, the terminating zero included.
    LONG SetText(const char* name, const char* text);
    LONG SetDword(const char* name, DWORD value);
    // RegQueryValueExA into out (outSize characters), whatever the value's type; the
    // text always ends in a zero, and a value that does not fit whole is an error.
    LONG QueryText(const char* name, char* out, DWORD outSize) const;
    // Whether a value of that name exists ("" for the default value), whatever its type.
    bool HasValue(const char* name) const;
    // True when the key holds neither subkeys nor values (a set default value counts).
    bool IsEmpty() const;
    LONG DeleteValue(const char* name);
    void Close();

  private:
    HKEY m_key = nullptr;
    char m_name[320] = "";  // "HKLM\\path", for the /log= trace of its writes
};

// Every write and deletion through these is traced (with the value that stood before and
// the result code) when a /log= trace is open.

// RegSetValueA: the default value of the key at path, creating every missing key on the way.
LONG SetDefaultText(HKEY root, const char* path, const char* text);
// RegDeleteKeyA: removes a key without subkeys.
LONG DeleteKey(HKEY root, const char* path);
