#include "registration/registry_key.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/text_format.h"
#include "common/trace_log.h"

namespace {
std::string KeyName(HKEY root, const char* path) {
    const char* rootName = root == HKEY_LOCAL_MACHINE  ? "HKLM"
                           : root == HKEY_CURRENT_USER ? "HKCU"
                           : root == HKEY_CLASSES_ROOT ? "HKCR"
                           : root == HKEY_USERS        ? "HKU"
                                                       : "?";
    return std::string(rootName) + "\\" + path;
}

// The value as it stands, for the trace: text as text, a number as a number.
std::string ValueText(HKEY key, const char* name) {
    BYTE data[512];
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    LONG status = RegQueryValueExA(key, name, nullptr, &type, data, &size);
    if (status == ERROR_ACCESS_DENIED) {
        // Opened for writing only: a second handle to the same key may read it.
        HKEY reader = nullptr;
        if (RegOpenKeyExA(key, "", 0, KEY_QUERY_VALUE, &reader) == ERROR_SUCCESS) {
            size = sizeof data - 1;
            status = RegQueryValueExA(reader, name, nullptr, &type, data, &size);
            RegCloseKey(reader);
        }
    }
    if (status == ERROR_FILE_NOT_FOUND) return "(keiner)";
    char text[64];
    if (status != ERROR_SUCCESS) {
        FormatText(text, sizeof text, "(nicht lesbar, Fehler %ld)", static_cast<long>(status));
        return text;
    }
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number;
        std::memcpy(&number, data, sizeof number);
        FormatText(text, sizeof text, "%lu", static_cast<unsigned long>(number));
        return text;
    }
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        data[size] = '\0';
        return "\"" + std::string(reinterpret_cast<const char*>(data)) + "\"";
    }
    FormatText(text, sizeof text, "(Typ %lu, %lu Bytes)", static_cast<unsigned long>(type),
               static_cast<unsigned long>(size));
    return text;
}

std::string DefaultValueText(HKEY root, const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return "(keiner)";
    std::string text = ValueText(key, "");
    RegCloseKey(key);
    return text;
}
}  // namespace

RegistryKey::RegistryKey(RegistryKey&& other) noexcept : m_key(other.m_key) {
    CopyText(m_name, other.m_name);
    other.m_key = nullptr;
}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
        Close();
        m_key = other.m_key;
        CopyText(m_name, other.m_name);
        other.m_key = nullptr;
    }
    return *this;
}

LONG RegistryKey::Open(HKEY root, const char* path, REGSAM access) {
    Close();
    HKEY key = nullptr;
    LONG status = RegOpenKeyExA(root, path, 0, access, &key);
    if (status == ERROR_SUCCESS) m_key = key;
    if (TraceEnabled()) CopyText(m_name, KeyName(root, path).c_str());
    return status;
}

LONG RegistryKey::Create(HKEY root, const char* path) {
    Close();
    HKEY key = nullptr;
    LONG status = RegCreateKeyA(root, path, &key);
    if (status == ERROR_SUCCESS) m_key = key;
    if (TraceEnabled()) CopyText(m_name, KeyName(root, path).c_str());
    return status;
}

LONG RegistryKey::SetText(const char* name, const char* text) {
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    DWORD size = static_cast<DWORD>(std::strlen(text) + 1);
    std::string before = TraceEnabled() ? ValueText(m_key, name) : std::string();
    LONG status = RegSetValueExA(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), size);
    Trace("Registrierung %s : \"%s\" = \"%s\" (vorher %s): %ld", m_name, name, text, before.c_str(),
          status);
    return status;
}

LONG RegistryKey::SetDword(const char* name, DWORD value) {
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    std::string before = TraceEnabled() ? ValueText(m_key, name) : std::string();
    LONG status = RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof value);
    Trace("Registrierung %s : \"%s\" = %lu (vorher %s): %ld", m_name, name, value, before.c_str(),
          status);
    return status;
}

LONG RegistryKey::QueryText(const char* name, char* out, DWORD outSize) const {
    if (outSize == 0) return ERROR_INSUFFICIENT_BUFFER;
    out[0] = '\0';
    if (m_key == nullptr) return ERROR_INVALID_HANDLE;
    // One byte is kept back so that a value stored without terminator still ends in one.
    DWORD size = outSize - 1;
    LONG status =
        RegQueryValueExA(m_key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size);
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
    std::string before = TraceEnabled() ? ValueText(m_key, name) : std::string();
    LONG status = RegDeleteValueA(m_key, name);
    Trace("Registrierung %s : \"%s\" gel\xF6scht (vorher %s): %ld", m_name, name, before.c_str(),
          status);
    return status;
}

void RegistryKey::Close() {
    if (m_key != nullptr) RegCloseKey(m_key);
    m_key = nullptr;
}

LONG SetDefaultText(HKEY root, const char* path, const char* text) {
    std::string before = TraceEnabled() ? DefaultValueText(root, path) : std::string();
    LONG status = RegSetValueA(root, path, REG_SZ, text, static_cast<DWORD>(std::strlen(text)));
    if (TraceEnabled())
        Trace("Registrierung %s : \"\" = \"%s\" (vorher %s): %ld", KeyName(root, path).c_str(),
              text, before.c_str(), status);
    return status;
}

LONG DeleteKey(HKEY root, const char* path) {
    LONG status = RegDeleteKeyA(root, path);
    if (TraceEnabled())
        Trace("Registrierung %s gel\xF6scht: %ld", KeyName(root, path).c_str(), status);
    return status;
}
