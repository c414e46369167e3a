#pragma once
// Bounded copies into fixed-size text buffers. The result is always terminated
// and never longer than the buffer; the return value says whether all of it fit.
#include <cstddef>

bool CopyText(char* dest, std::size_t destSize, const char* src);
bool AppendText(char* dest, std::size_t destSize, const char* src);

template <std::size_t N>
bool CopyText(char (&dest)[N], const char* src) {
    return CopyText(dest, N, src);
}

template <std::size_t N>
bool AppendText(char (&dest)[N], const char* src) {
    return AppendText(dest, N, src);
}
