#include "controls/htm_command.h"

#include <cstring>

int BuildHtmCommandLine(const char* registered, const char* address, char* output,
                        std::size_t outputSize) {
    if (output == nullptr || outputSize == 0) return 0;
    output[0] = '\0';
    if (registered == nullptr || address == nullptr) return 0;
    const char* cut = std::strstr(registered, "\"%1\"");
    if (cut == nullptr) cut = std::strstr(registered, "%1");
    std::size_t kept =
        cut != nullptr ? static_cast<std::size_t>(cut - registered) : std::strlen(registered);
    std::size_t addressLength = std::strlen(address);
    // kept + space + address + terminator
    if (kept >= outputSize || addressLength + 2 > outputSize - kept) return 0;
    std::memcpy(output, registered, kept);
    output[kept] = ' ';
    std::memcpy(output + kept + 1, address, addressLength + 1);
    return 1;
}
