#include "registration/registry_key.h"

#include <cstring>

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
        Close();
        m_key = other.m_key;
        other.m_key = nullptr;
    }
    return *this;
}

LONG RegistryKey::Open(HKEY root, const char* path, REGSAM access) {
    Close();
    HKEY key = nullptr;
    LONG status = RegOpenKeyExA(root, path, 0, access, &key);
    if (status == ERROR_SUCCESS) m_key = key;
    return status;
}

LONG RegistryKey::Create(HKEY root, const char* path) {
    Close();
    HKEY key = nullptr;
    LONG status = RegCreateKeyA(root, path, &key);
    if (status == ERROR_SUCCESS) m_key = key;
    return status;
}

LONG RegistryKey::SetText(const char* name, const char* text) {
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    DWORD size = static_cast<DWORD>(std::strlen(text) + 1);
    return RegSetValueExA(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), size);
}

LONG RegistryKey::SetDword(const char* name, DWORD value) {
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    return RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value);
}

LONG RegistryKey::QueryText(const char* name, char* out, DWORD outSize) const {
    if (outSize == 0) return ERROR_INSUFFICIENT_BUFFER;
    out[0] = '\0';
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    // One byte is kept back so that a value stored without terminator still ends in one.
    DWORD size = outSize - 1;
    LONG status = RegQueryValueExA(m_key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size);
    if (status != ERROR_SUCCESS) {
        out[0] = '\0';
        return status;
    }
    out[size < outSize ? size : outSize - 1] = '\0';
    return ERROR_SUCCESS;
}

bool RegistryKey::HasValue(const char* name) const {
    if (m_key == nullptr) return false;
    return RegQueryValueExA(m_key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool RegistryKey::IsEmpty() const {
    if (m_key == nullptr) return false;
    DWORD subkeys = 0;
    DWORD values = 0;
    if (RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    return subkeys == 0 && values == 0;
}

LONG RegistryKey::DeleteValue(const char* name) {
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    return RegDeleteValueA(m_key, name);
}

void RegistryKey::Close() {
    if (m_key != nullptr) RegCloseKey(m_key);
    m_key = nullptr;
}

LONG SetDefaultText(HKEY root, const char* path, const char* text) {
    return RegSetValueA(root, path, REG_SZ, text, static_cast<DWORD>(std::strlen(text)));
}

LONG DeleteKey(HKEY root, const char* path) {
    return RegDeleteKeyA(root, path);
}
