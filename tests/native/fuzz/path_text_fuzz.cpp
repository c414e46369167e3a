// Folder texts from the command line, the registry and the folder dialog.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/path_text.h"
#include "setup/install_options.h"
#include "setup/previous_install_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.c_str();
    char folder[kFolderTextSize] = {};
    std::memcpy(folder, input.c_str(), std::min<std::size_t>(input.size(), kFolderTextSize - 1));

    TrimSpaces(folder);
    std::size_t trimmed = std::strlen(folder);
    if (trimmed > 0 && (folder[0] == ' ' || folder[trimmed - 1] == ' ')) __builtin_trap();
    EnsureTrailingBackslash(folder);
    if (std::strlen(folder) >= kFolderTextSize) __builtin_trap();

    char out[kFolderTextSize];
    if (FolderFromOpenCommand(input.c_str(), out)) {
        std::size_t length = std::strlen(out);
        if (length == 0 || length >= kFolderTextSize || out[length - 1] != '\\') __builtin_trap();
    }
    if (FolderBelowProgramFiles(input.c_str(), out) && std::strlen(out) >= kFolderTextSize) __builtin_trap();
    return 0;
}
