#pragma once
// The registry hive of one user, reached through HKEY_USERS\<SID>, so that per-user
// places go back to the user who installed, whoever runs the uninstaller.
#include <windows.h>

#include <string>

class UserHive {
  public:
    UserHive() = default;
    ~UserHive();
    UserHive(const UserHive&) = delete;
    UserHive& operator=(const UserHive&) = delete;

    // sid "": HKEY_CURRENT_USER (no SID is known on Windows 95 to Me). Otherwise the
    // user's hive when it is loaded, which it is for a logged-on user; false when not.
    bool Open(const std::string& sid);
    HKEY Root() const { return m_root; }

  private:
    HKEY m_root = nullptr;
    bool m_owned = false;
};
