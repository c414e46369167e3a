// Path texts from install records, the command line and the registry: one spelling per
// place, reached in one step, and judgements on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/path_checks.h"
#include "common/path_junction_rule.h"
#include "common/path_spelling.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string once = NormalizedPathText(input, "RECHNER");
    // A spelling that changed on a second pass would make two canonical forms of one folder.
    if (NormalizedPathText(once, "RECHNER") != once) __builtin_trap();
    if (once != input) {
        if (once.find('/') != std::string::npos) __builtin_trap();
        if (once.find("\\\\", 1) != std::string::npos) __builtin_trap();
    }
    HasReservedDeviceName(input);
    if (IsSamePath(once, input) != IsSamePath(input, once)) __builtin_trap();
    if (size >= 4) {
        std::uint32_t tag =
            static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
            static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
        if (!CountsAsJunction(false, tag)) __builtin_trap();
    }
    return 0;
}
