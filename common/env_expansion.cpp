#include "common/env_expansion.h"

#include <cstring>

#include "common/bounded_text.h"

bool ExpandEnvironmentReferences(const char* text, EnvironmentLookup lookup, char* out,
                                 std::size_t outSize) {
    std::string expanded;
    for (const char* p = text; *p != '\0';) {
        if (*p != '%') {
            expanded += *p++;
            continue;
        }
        const char* nameStart = ++p;
        const char* nameEnd = std::strchr(nameStart, '%');
        if (nameEnd == nullptr) nameEnd = nameStart + std::strlen(nameStart);
        std::string value;
        if (nameEnd > nameStart && lookup(std::string(nameStart, nameEnd), value))
            expanded += value;
        p = *nameEnd == '%' ? nameEnd + 1 : nameEnd;
    }
    if (!CopyText(out, outSize, expanded.c_str())) {
        if (outSize > 0) out[0] = '\0';
        return false;
    }
    return true;
}
