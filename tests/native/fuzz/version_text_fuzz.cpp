// Version texts and company names read back from an installed icon library.
#include <cstddef>
#include <cstdint>
#include <string>

#include "setup/icon_library_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\n');
    std::string version = input.substr(0, split).c_str();
    std::string company = split == std::string::npos ? "" : input.substr(split + 1).c_str();
    VersionValue(version.c_str());
    MayReplaceIconLibrary(version.c_str(), company.c_str(), static_cast<long>(size) * 1000);
    if (size >= 6) {
        char text[16];
        FormatVersionText(data[0] | data[1] << 8, data[2] | data[3] << 8, data[4] | data[5] << 8, text, sizeof text);
    }
    return 0;
}
