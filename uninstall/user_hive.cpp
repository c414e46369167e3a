#include "uninstall/user_hive.h"

UserHive::~UserHive() {
    if (m_owned) RegCloseKey(m_root);
}

bool UserHive::Open(const std::string& sid) {
    if (sid.empty()) {
        m_root = HKEY_CURRENT_USER;
        return true;
    }
    HKEY root = nullptr;
    if (RegOpenKeyExA(HKEY_USERS, sid.c_str(), 0, KEY_READ, &root) != ERROR_SUCCESS) return false;
    m_root = root;
    m_owned = true;
    return true;
}
