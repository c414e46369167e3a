// The working copy's folder and its access list. Wine enforces no file access lists and
// does not keep the list a folder is created with: it turns it into Unix mode bits and
// reads those back (the user, SYSTEM, and Everyone for bits open to others). So the list
// itself is read back from the descriptor the folder is created with, and the folder's
// own reading shows that nobody else was let in.
#include "uninstall/copy_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/copy_folder_name.h"
#include "common/sid_text.h"
#include "common/user_sid.h"
#include "uninstall/private_folder_security.h"

namespace {
std::string SidTextOf(PSID sid) {
    const unsigned char* bytes = static_cast<const unsigned char*>(sid);
    return SidText(std::vector<unsigned char>(bytes, bytes + GetLengthSid(sid)));
}

struct Grant {
    std::string sid;
    BYTE type;
    BYTE flags;
    DWORD mask;
};

// The entries of a descriptor's access list; fails the test for a missing or null list,
// which would let everyone in.
std::vector<Grant> Grants(PSECURITY_DESCRIPTOR descriptor) {
    std::vector<Grant> grants;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    EXPECT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted));
    EXPECT_TRUE(present);
    EXPECT_NE(acl, nullptr);
    if (!present || acl == nullptr) return grants;
    for (DWORD i = 0; i < acl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(acl, i, &ace)) break;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        grants.push_back({SidTextOf(&allowed->SidStart), allowed->Header.AceType,
                          allowed->Header.AceFlags, allowed->Mask});
    }
    return grants;
}

TEST(CopyFolder, ListGrantsOwnerSystemAndAdministratorsOnly) {
    PrivateFolderSecurity security;
    ASSERT_TRUE(security.Build());
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ASSERT_TRUE(GetSecurityDescriptorControl(security.Descriptor(), &control, &revision));
    EXPECT_TRUE(control & SE_DACL_PROTECTED) << "the temporary folder's entries would be merged in";
    std::string owner = SidText(CurrentOwnerSid());
    ASSERT_FALSE(owner.empty());
    std::vector<std::string> sids;
    for (const Grant& grant : Grants(security.Descriptor())) {
        EXPECT_EQ(grant.type, ACCESS_ALLOWED_ACE_TYPE);
        EXPECT_EQ(grant.flags, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) << grant.sid;
        EXPECT_EQ(grant.mask, static_cast<DWORD>(FILE_ALL_ACCESS)) << grant.sid;
        sids.push_back(grant.sid);
    }
    EXPECT_EQ(sids, (std::vector<std::string>{owner, "S-1-5-18", "S-1-5-32-544"}));
}

TEST(CopyFolder, NewFolderInTheTemporaryFolderOpenToNobodyElse) {
    std::string folder = CreateCopyFolder();
    ASSERT_FALSE(folder.empty());
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    EXPECT_EQ(folder.rfind(temp, 0), 0u) << folder;
    std::string name = folder.substr(std::string(temp).size());
    name.pop_back();
    EXPECT_TRUE(IsCopyFolderName(name.c_str())) << name;
    std::string second = CreateCopyFolder();
    EXPECT_NE(second, folder) << "a folder is never reused";
    RemoveDirectoryA(second.c_str());

    DWORD size = 0;
    GetFileSecurityA(folder.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<unsigned char> descriptor(size);
    ASSERT_TRUE(GetFileSecurityA(folder.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size,
                                 &size));
    const std::vector<std::string> allowed = {SidText(CurrentOwnerSid()), SidText(CurrentUserSid()),
                                              "S-1-5-18", "S-1-5-32-544"};
    std::vector<Grant> grants = Grants(descriptor.data());
    EXPECT_FALSE(grants.empty());
    for (const Grant& grant : grants) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), grant.sid), allowed.end())
            << grant.sid << " may use the folder";
    }
    RemoveDirectoryA(folder.c_str());
}
}  // namespace
