#include "common/user_sid.h"

#include <windows.h>

#include "common/advapi_function.h"
#include "common/sid_text.h"

namespace {
// TOKEN_USER and TOKEN_OWNER both begin with the SID's address.
std::vector<unsigned char> TokenSid(TOKEN_INFORMATION_CLASS kind) {
    using OpenToken = BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE);
    using TokenInformation = BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD, PDWORD);
    using SidLength = DWORD(WINAPI*)(PSID);
    auto openToken = AdvapiFunction<OpenToken>("OpenProcessToken");
    auto tokenInformation = AdvapiFunction<TokenInformation>("GetTokenInformation");
    auto sidLength = AdvapiFunction<SidLength>("GetLengthSid");
    std::vector<unsigned char> sid;
    HANDLE token = nullptr;
    if (openToken == nullptr || tokenInformation == nullptr || sidLength == nullptr ||
        !openToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return sid;
    DWORD size = 0;
    tokenInformation(token, kind, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size >= sizeof(PSID) && tokenInformation(token, kind, buffer.data(), size, &size)) {
        PSID found = *reinterpret_cast<PSID*>(buffer.data());
        const unsigned char* bytes = static_cast<const unsigned char*>(found);
        sid.assign(bytes, bytes + sidLength(found));
    }
    CloseHandle(token);
    return sid;
}

}  // namespace

std::vector<unsigned char> CurrentUserSid() {
    return TokenSid(TokenUser);
}

std::vector<unsigned char> CurrentOwnerSid() {
    return TokenSid(TokenOwner);
}

std::string CurrentUserSidText() {
    return SidText(CurrentUserSid());
}
