// Installation folders from the command line or the wizard, turned into the
// registry's texts; and odd extensions and class suffixes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "registration/association_keys.h"
#include "registration/registration_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.c_str();
    RegistrationTexts texts;
    if (BuildRegistrationTexts(input.c_str(), &texts)) {
        std::size_t length = std::strlen(texts.folder);
        if (length == 0 || texts.folder[length - 1] != '\\') __builtin_trap();
        if (std::strncmp(texts.viewerPath, texts.folder, length) != 0) __builtin_trap();
        if (texts.openCommand[0] != '"') __builtin_trap();
    }
    char out[kKeyPathSize];
    PerUserExtensionKey(input.c_str(), out, sizeof out);
    UserChoiceKey(input.c_str(), out, sizeof out);
    ClassOpenCommandKey(input.c_str(), out, sizeof out);
    char name[kClassNameSize];
    FormatClassName(input.c_str(), name, sizeof name);
    FormatClassDescription(input.c_str(), name, sizeof name);
    FormatIconText(IconKind::VideoIcon, input.c_str(), out, sizeof out);
    return 0;
}
