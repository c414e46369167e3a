#include "common/scratch_name.h"

#include <cstring>

#include "common/text_format.h"

namespace {
constexpr const char* kPrefix = "~fq_";
constexpr const char* kSuffix = ".tmp";
constexpr std::size_t kDigits = 8;

bool SameLetters(const char* a, const char* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

void FormatScratchName(std::uint32_t processId, char* name) {
    FormatText(name, kScratchNameSize, "%s%08lX%s", kPrefix, static_cast<unsigned long>(processId),
               kSuffix);
}

bool IsScratchFileName(const char* name) {
    std::size_t length = std::strlen(name);
    // File systems compare names without case, so a leftover may come back in any case.
    if (length == std::strlen("~fq_new.tmp") && SameLetters(name, "~fq_new.tmp", length))
        return true;
    std::size_t prefix = std::strlen(kPrefix);
    if (length != prefix + kDigits + std::strlen(kSuffix)) return false;
    if (!SameLetters(name, kPrefix, prefix)) return false;
    for (std::size_t i = prefix; i < prefix + kDigits; ++i) {
        if (!IsHexDigit(name[i])) return false;
    }
    return SameLetters(name + prefix + kDigits, kSuffix, std::strlen(kSuffix));
}
