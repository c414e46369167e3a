#pragma once
// A deny entry in a machine-wide key's access list, as a policy or a missing
// elevation leaves it: writing values and creating subkeys are refused to everyone.
// Wine honours it while its server runs; the old list comes back at the end of the scope.
#include <windows.h>

#include <string>
#include <vector>

class KeyDenial {
  public:
    explicit KeyDenial(const std::string& pathBelowHklm);
    ~KeyDenial();
    KeyDenial(const KeyDenial&) = delete;
    KeyDenial& operator=(const KeyDenial&) = delete;

    bool applied() const { return m_applied; }

  private:
    HKEY m_key = nullptr;
    std::vector<BYTE> m_oldDescriptor;
    bool m_applied = false;
};
