#include "common/path_text.h"

#include <cstring>

void TrimSpaces(char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
    if (text[0] != ' ' || length >= static_cast<std::size_t>(kFolderTextSize)) return;
    std::size_t lead = 0;
    while (text[lead] == ' ') ++lead;
    std::memmove(text, text + lead, length - lead + 1);
}

void EnsureTrailingBackslash(char* text) {
    std::size_t length = std::strlen(text);
    if (length >= 1 && length <= 258 && text[length - 1] != '\\') {
        text[length] = '\\';
        text[length + 1] = '\0';
    }
}
