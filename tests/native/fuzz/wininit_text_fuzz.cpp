// WININIT.INI as another program may have left it: nothing of theirs is lost or changed.
// Our line goes in at the start of one of their lines (below their [rename] header), or
// at the end, after a line feed for a last line without one and a header of our own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/wininit_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = "C:\\WINDOWS\\TEMP\\FQU0~1\\FQ_UNI~1.EXE";
    const std::string entry = "NUL=" + path + "\r\n";
    std::string result = AddWininitDeletion(text, path);
    for (const char* tail : {"", "\r\n", "[rename]\r\n", "\r\n[rename]\r\n"}) {
        if (result == text + tail + entry) return 0;
    }
    for (std::size_t k = 1; k <= text.size(); ++k) {
        if (text[k - 1] == '\n' && result == text.substr(0, k) + entry + text.substr(k)) return 0;
    }
    __builtin_trap();
}
