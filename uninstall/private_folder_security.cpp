#include "uninstall/private_folder_security.h"

#include "common/advapi_function.h"
#include "common/user_sid.h"

namespace {
// S-1-5-18 and S-1-5-32-544 in their binary form.
const unsigned char kSystemSid[] = {1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0};
const unsigned char kAdministratorsSid[] = {1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0, 0x20, 2, 0, 0};
}  // namespace

bool PrivateFolderSecurity::Build() {
    using InitDescriptor = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, DWORD);
    using SetDacl = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, BOOL, PACL, BOOL);
    using InitAcl = BOOL(WINAPI*)(PACL, DWORD, DWORD);
    using AddAllowed = BOOL(WINAPI*)(PACL, DWORD, DWORD, PSID);
    using GetAceAt = BOOL(WINAPI*)(PACL, DWORD, LPVOID*);
    using SetControl = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, SECURITY_DESCRIPTOR_CONTROL,
                                     SECURITY_DESCRIPTOR_CONTROL);
    auto initDescriptor = AdvapiFunction<InitDescriptor>("InitializeSecurityDescriptor");
    auto setDacl = AdvapiFunction<SetDacl>("SetSecurityDescriptorDacl");
    auto initAcl = AdvapiFunction<InitAcl>("InitializeAcl");
    auto addAllowed = AdvapiFunction<AddAllowed>("AddAccessAllowedAce");
    auto getAce = AdvapiFunction<GetAceAt>("GetAce");
    std::vector<unsigned char> owner = CurrentOwnerSid();
    if (initDescriptor == nullptr || setDacl == nullptr || initAcl == nullptr ||
        addAllowed == nullptr || getAce == nullptr || owner.empty())
        return false;

    std::vector<std::vector<unsigned char>> sids = {
        owner,
        {kSystemSid, kSystemSid + sizeof kSystemSid},
        {kAdministratorsSid, kAdministratorsSid + sizeof kAdministratorsSid}};
    DWORD size = sizeof(ACL);
    for (const auto& sid : sids)
        size += sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + static_cast<DWORD>(sid.size());
    m_acl.assign(size, 0);
    m_sids = sids;
    PACL acl = reinterpret_cast<PACL>(m_acl.data());
    if (!initAcl(acl, size, ACL_REVISION)) return false;
    for (std::size_t i = 0; i < m_sids.size(); ++i) {
        // AddAccessAllowedAceEx (2000 and later) would take the flags; NT 4 lacks it.
        void* ace = nullptr;
        if (!addAllowed(acl, ACL_REVISION, FILE_ALL_ACCESS, m_sids[i].data()) ||
            !getAce(acl, static_cast<DWORD>(i), &ace))
            return false;
        static_cast<ACE_HEADER*>(ace)->AceFlags = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
    }
    if (!initDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !setDacl(&m_descriptor, TRUE, acl, FALSE))
        return false;
    // Since 2000 the parent's inheritable entries would be merged in unless the list
    // is protected; NT 4 merges nothing into an explicit list.
    auto setControl = AdvapiFunction<SetControl>("SetSecurityDescriptorControl");
    if (setControl != nullptr && !setControl(&m_descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        return false;
    return true;
}

SECURITY_ATTRIBUTES* PrivateFolderSecurity::Attributes() {
    m_attributes.nLength = sizeof m_attributes;
    m_attributes.lpSecurityDescriptor = &m_descriptor;
    m_attributes.bInheritHandle = FALSE;
    return &m_attributes;
}
