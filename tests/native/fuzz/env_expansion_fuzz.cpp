// Settings-folder texts with any "%" references; variable values of any length.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/env_expansion.h"
#include "setup/install_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    EnvironmentLookup lookup = [](const std::string& name, std::string& value) {
        if (name.empty() || name[0] == 'U') return false;  // undefined
        value.assign(name.size() * 37 % 400, name[0]);  // from empty to longer than any folder
        return true;
    };
    char out[kFolderTextSize];
    bool fits = ExpandEnvironmentReferences(text.c_str(), lookup, out, sizeof out);
    if (std::strlen(out) >= sizeof out) __builtin_trap();
    if (!fits && out[0] != '\0') __builtin_trap();
    return 0;
}
