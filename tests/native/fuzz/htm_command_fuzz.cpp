// Browser command lines registered for ".htm" documents, with the link's address appended.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "controls/htm_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\n');
    std::string registered = input.substr(0, split).c_str();
    std::string address = split == std::string::npos ? "" : input.substr(split + 1).c_str();
    char output[kHtmCommandSize];
    if (BuildHtmCommandLine(registered.c_str(), address.c_str(), output, sizeof output) == 1) {
        std::size_t length = std::strlen(output);
        if (length >= sizeof output) __builtin_trap();
        // The address always comes whole at the end, behind one space.
        if (length < address.size() + 1 || output[length - address.size() - 1] != ' ' ||
            address.compare(0, std::string::npos, output + length - address.size()) != 0) {
            __builtin_trap();
        }
    } else if (output[0] != '\0') {
        __builtin_trap();
    }
    return 0;
}
