#include "common/user_sid.h"

#include <windows.h>

#include "common/sid_text.h"

namespace {
template <typename Function>
Function Advapi(const char* name) {
    HMODULE module = GetModuleHandleA("advapi32.dll");
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
}  // namespace

std::vector<unsigned char> CurrentUserSid() {
    // Looked up at run time: the consumer line's advapi32 does not know tokens at all.
    using OpenToken = BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE);
    using TokenInformation = BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD, PDWORD);
    using SidLength = DWORD(WINAPI*)(PSID);
    auto openToken = Advapi<OpenToken>("OpenProcessToken");
    auto tokenInformation = Advapi<TokenInformation>("GetTokenInformation");
    auto sidLength = Advapi<SidLength>("GetLengthSid");
    std::vector<unsigned char> sid;
    HANDLE token = nullptr;
    if (openToken == nullptr || tokenInformation == nullptr || sidLength == nullptr ||
        !openToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return sid;
    DWORD size = 0;
    tokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size >= sizeof(TOKEN_USER) &&
        tokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
        const unsigned char* bytes = static_cast<const unsigned char*>(user);
        sid.assign(bytes, bytes + sidLength(user));
    }
    CloseHandle(token);
    return sid;
}

std::string CurrentUserSidText() {
    return SidText(CurrentUserSid());
}
