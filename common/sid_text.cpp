#include "common/sid_text.h"

#include <cstdint>

#include "common/text_format.h"

namespace {
constexpr std::size_t kMaxSubAuthorities = 15;

// A decimal number as a SID writes it: digits only, no leading zero, at most 48 bits.
bool ReadNumber(const std::string& text, std::size_t* at) {
    std::size_t start = *at;
    std::uint64_t value = 0;
    while (*at < text.size() && text[*at] >= '0' && text[*at] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[*at] - '0');
        if (value > 0xFFFFFFFFFFFFULL) return false;
        ++*at;
    }
    std::size_t length = *at - start;
    return length > 0 && (length == 1 || text[start] != '0');
}
}  // namespace

std::string SidText(const std::vector<unsigned char>& sid) {
    if (sid.size() < 8 || sid[0] != 1) return "";
    std::size_t count = sid[1];
    if (count == 0 || count > kMaxSubAuthorities || sid.size() != 8 + 4 * count) return "";
    std::uint64_t authority = 0;
    for (int i = 2; i < 8; ++i) authority = (authority << 8) | sid[i];
    char number[24];
    FormatText(number, sizeof number, "%llu", static_cast<unsigned long long>(authority));
    std::string text = std::string("S-1-") + number;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* part = &sid[8 + 4 * i];
        std::uint32_t value =
            static_cast<std::uint32_t>(part[0]) | static_cast<std::uint32_t>(part[1]) << 8 |
            static_cast<std::uint32_t>(part[2]) << 16 | static_cast<std::uint32_t>(part[3]) << 24;
        FormatText(number, sizeof number, "-%lu", static_cast<unsigned long>(value));
        text += number;
    }
    return text;
}

namespace {
// Ten digits at most: the value fits in 64 bits, so no conversion of the C library is needed.
bool FitsIn32Bits(const std::string& text, std::size_t start, std::size_t end) {
    unsigned long long value = 0;
    for (std::size_t i = start; i < end; ++i) value = value * 10 + (text[i] - '0');
    return value <= 0xFFFFFFFFULL;
}
}  // namespace

bool IsSidText(const std::string& text) {
    if (text.compare(0, 4, "S-1-") != 0) return false;
    std::size_t at = 4;
    if (!ReadNumber(text, &at)) return false;
    std::size_t parts = 0;
    while (at < text.size()) {
        if (text[at] != '-') return false;
        ++at;
        std::size_t start = at;
        if (!ReadNumber(text, &at) || at - start > 10 || !FitsIn32Bits(text, start, at))
            return false;
        ++parts;
    }
    return parts >= 1 && parts <= kMaxSubAuthorities;
}
