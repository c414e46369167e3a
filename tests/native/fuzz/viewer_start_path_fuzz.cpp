// Folder texts the user may leave in the welcome page's field, turned into the
// viewer's start path on the finish page.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/path_text.h"
#include "wizard/viewer_start_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.c_str();
    char path[kFolderTextSize];
    if (ComposeViewerStartPath(input.c_str(), path)) {
        std::size_t length = std::strlen(path);
        const std::size_t nameLength = std::strlen("fqshow32.exe");
        if (length >= kFolderTextSize || length <= nameLength) __builtin_trap();
        if (std::strcmp(path + length - nameLength, "fqshow32.exe") != 0) __builtin_trap();
        if (path[length - nameLength - 1] != '\\' || path[0] == ' ') __builtin_trap();
    } else if (path[0] != '\0') {
        __builtin_trap();
    }
    return 0;
}
