#include "tests/e2e/administrators/key_denial.h"

#include <aclapi.h>

KeyDenial::KeyDenial(const std::string& pathBelowHklm) {
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, pathBelowHklm.c_str(), 0, READ_CONTROL | WRITE_DAC,
                      &m_key) != ERROR_SUCCESS) {
        m_key = nullptr;
        return;
    }
    DWORD size = 0;
    RegGetKeySecurity(m_key, DACL_SECURITY_INFORMATION, nullptr, &size);
    m_oldDescriptor.resize(size);
    if (size == 0 || RegGetKeySecurity(m_key, DACL_SECURITY_INFORMATION, m_oldDescriptor.data(),
                                       &size) != ERROR_SUCCESS)
        m_oldDescriptor.clear();

    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
        return;
    std::vector<BYTE> acl(512);
    PACL list = reinterpret_cast<PACL>(acl.data());
    SECURITY_DESCRIPTOR descriptor;
    // The deny entry comes first, so it wins over the allowance after it.
    bool built =
        InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
        AddAccessDeniedAce(list, ACL_REVISION, KEY_SET_VALUE | KEY_CREATE_SUB_KEY, everyone) &&
        AddAccessAllowedAce(list, ACL_REVISION, KEY_ALL_ACCESS, everyone) &&
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
        SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE);
    m_applied =
        built && RegSetKeySecurity(m_key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
    FreeSid(everyone);
}

KeyDenial::~KeyDenial() {
    if (m_key == nullptr) return;
    if (m_applied && !m_oldDescriptor.empty())
        RegSetKeySecurity(m_key, DACL_SECURITY_INFORMATION, m_oldDescriptor.data());
    RegCloseKey(m_key);
}
