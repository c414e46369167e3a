#include "common/bounded_text.h"

#include <cstring>

bool CopyText(char* dest, std::size_t destSize, const char* src) {
    if (destSize == 0) return false;
    dest[0] = '\0';
    return AppendText(dest, destSize, src);
}

bool AppendText(char* dest, std::size_t destSize, const char* src) {
    if (destSize == 0) return false;
    std::size_t used = strnlen(dest, destSize - 1);
    std::size_t room = destSize - 1 - used;
    std::size_t length = std::strlen(src);
    std::size_t copied = length < room ? length : room;
    std::memcpy(dest + used, src, copied);
    dest[used + copied] = '\0';
    return copied == length;
}
