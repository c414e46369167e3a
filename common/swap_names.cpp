#include "common/swap_names.h"

#include <cctype>
#include <cstring>

#include "common/text_format.h"

namespace {
void FormatName(std::uint32_t processId, int step, const char* suffix, char* name) {
    FormatText(name, kSwapNameSize, "~fq_%08lX_%02d%s", static_cast<unsigned long>(processId),
               step % 100, suffix);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool SameLetters(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}
}  // namespace

void FormatStagedName(std::uint32_t processId, int step, char* name) {
    FormatName(processId, step, ".new", name);
}

void FormatBackupName(std::uint32_t processId, int step, char* name) {
    FormatName(processId, step, ".old", name);
}

bool IsSwapFileName(const char* name) {
    if (std::strlen(name) != static_cast<std::size_t>(kSwapNameSize - 1)) return false;
    // ~fq_XXXXXXXX_NN.new: fixed letters at 0..3, 12 and 15..18, hex in 4..11, digits in 13..14.
    char prefix[5] = {name[0], name[1], name[2], name[3], '\0'};
    if (!SameLetters(prefix, "~fq_") || name[12] != '_') return false;
    for (int i = 4; i < 12; ++i) {
        if (!IsHexDigit(name[i])) return false;
    }
    if (name[13] < '0' || name[13] > '9' || name[14] < '0' || name[14] > '9') return false;
    return SameLetters(name + 15, ".new") || SameLetters(name + 15, ".old");
}
