#include "common/help_switch.h"

#include <cctype>
#include <cstring>

namespace {
bool IsBoundary(char c) {
    return c == '\0' || c == ' ' || c == '\t' || c == '"';
}

bool SameLetters(const char* text, const char* word, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char a = static_cast<unsigned char>(text[i]);
        if (std::tolower(a) != word[i]) return false;
    }
    return true;
}
}  // namespace

bool AsksForHelp(const char* commandLine) {
    static const char* const kWords[] = {"/?", "/help", "-?"};
    for (const char* at = commandLine; *at != '\0'; ++at) {
        if (at != commandLine && !IsBoundary(at[-1])) continue;
        for (const char* word : kWords) {
            std::size_t length = std::strlen(word);
            // SameLetters stops at the first difference, so it never reads past the end.
            if (SameLetters(at, word, length) && IsBoundary(at[length])) return true;
        }
    }
    return false;
}
