#pragma once
// The access list of a folder that only the token's owner (the Administrators group
// when elevated, else the user), SYSTEM and the Administrators may use: each granted
// everything, inherited by what is created inside, and nothing from the parent.
#include <windows.h>

#include <vector>

class PrivateFolderSecurity {
  public:
    // False on the consumer line, which has no access lists, or when it cannot be built.
    bool Build();
    // For CreateDirectory; valid while this object lives and after Build succeeded.
    SECURITY_ATTRIBUTES* Attributes();
    PSECURITY_DESCRIPTOR Descriptor() { return &m_descriptor; }

  private:
    std::vector<std::vector<unsigned char>> m_sids;
    std::vector<unsigned char> m_acl;
    SECURITY_DESCRIPTOR m_descriptor = {};
    SECURITY_ATTRIBUTES m_attributes = {};
};
