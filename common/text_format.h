#pragma once
// printf-style formatting into a fixed buffer, our own so that the programs do not
// link the C runtime's formatted printing. It knows what our texts use: %s %c %d %i
// %u %x %X and %%, the flags '0' and '-', a width, and the lengths l and ll.
// The result is always terminated within size (when size > 0); the return value is
// the length the whole text needs, as snprintf's, or -1 for a conversion it does not
// know (the buffer then holds the text up to it).
#include <cstdarg>
#include <cstddef>

#if defined(__MINGW32__)
#define FQ_FORMAT_CHECK(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define FQ_FORMAT_CHECK(f, a) __attribute__((format(printf, f, a)))
#endif

int FormatText(char* out, std::size_t size, const char* format, ...) FQ_FORMAT_CHECK(3, 4);
int FormatTextV(char* out, std::size_t size, const char* format, va_list arguments);
