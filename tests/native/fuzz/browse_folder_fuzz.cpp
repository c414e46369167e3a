// Folders the folder dialog may return, completed for the viewer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "setup/install_options.h"
#include "wizard/browse_folder_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.c_str();
    char folder[kFolderTextSize] = {};
    std::memcpy(folder, input.c_str(), std::min<std::size_t>(input.size(), kFolderTextSize - 1));
    std::string before = folder;
    if (CompleteBrowsedFolder(folder)) {
        std::size_t length = std::strlen(folder);
        if (length >= kFolderTextSize || folder[length - 1] != '\\') __builtin_trap();
        if (std::string(folder).compare(0, before.size(), before) != 0) __builtin_trap();
    } else if (before != folder) {
        __builtin_trap();
    }
    return 0;
}
