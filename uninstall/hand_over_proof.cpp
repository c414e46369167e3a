#include "uninstall/hand_over_proof.h"

#include <cstdint>

#include "common/text_format.h"
#include "uninstall/random_bits.h"

bool PrepareHandOverToken(std::string* token, HANDLE* inheritedReadEnd) {
    char text[kHandOverTokenLength + 1];
    std::uint64_t high = RandomBits();
    std::uint64_t low = RandomBits();
    FormatText(text, sizeof text, "%08lx%08lx%08lx%08lx", static_cast<unsigned long>(high >> 32),
               static_cast<unsigned long>(high & 0xffffffffUL),
               static_cast<unsigned long>(low >> 32),
               static_cast<unsigned long>(low & 0xffffffffUL));
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
    DWORD written = 0;
    bool ok = WriteFile(writeEnd, text, kHandOverTokenLength, &written, nullptr) &&
              written == kHandOverTokenLength;
    // Closed now: the copy then finds exactly the token and an end behind it.
    CloseHandle(writeEnd);
    if (!ok) {
        CloseHandle(readEnd);
        return false;
    }
    *token = text;
    *inheritedReadEnd = readEnd;
    return true;
}

bool HandOverProven(const UninstallArguments& arguments) {
    if (!arguments.isCopy) return false;
    HANDLE pipe = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(arguments.tokenPipe));
    // A forged handle value may name anything this process holds, even a console that
    // would wait for input: only a pipe already holding the whole token is read.
    DWORD available = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) ||
        available != kHandOverTokenLength)
        return false;
    char text[kHandOverTokenLength];
    DWORD read = 0;
    if (!ReadFile(pipe, text, sizeof text, &read, nullptr) || read != sizeof text) return false;
    CloseHandle(pipe);
    unsigned difference = 0;
    for (std::size_t i = 0; i < kHandOverTokenLength; ++i)
        difference |=
            static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(arguments.token[i]);
    return difference == 0;
}
