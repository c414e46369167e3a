#include "common/text_format.h"

namespace {

// Writes into the buffer while there is room and counts every character, so that the
// caller learns how long the whole text would have been.
struct Sink {
    char* out;
    std::size_t size;
    std::size_t length = 0;

    void Put(char c) {
        if (size > 0 && length + 1 < size) out[length] = c;
        ++length;
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
};

struct Padding {
    bool zeroPad = false;
    bool leftAlign = false;
    int width = 0;
};

// The digits of value in the given base, then the padding the width asks for.
void PutNumber(Sink& sink, const Padding& padding, unsigned long long value, bool negative,
               unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = digits[value % base];
        value /= base;
    } while (value != 0);
    int total = count + (negative ? 1 : 0);
    int pad = padding.width > total ? padding.width - total : 0;
    if (!padding.leftAlign && !padding.zeroPad) sink.Repeat(' ', pad);
    if (negative) sink.Put('-');
    if (!padding.leftAlign && padding.zeroPad) sink.Repeat('0', pad);
    while (count > 0) sink.Put(reversed[--count]);
    if (padding.leftAlign) sink.Repeat(' ', pad);
}

void PutText(Sink& sink, const Padding& padding, const char* text) {
    if (text == nullptr) text = "(null)";
    int length = 0;
    while (text[length] != '\0') ++length;
    int pad = padding.width > length ? padding.width - length : 0;
    if (!padding.leftAlign) sink.Repeat(' ', pad);
    for (int i = 0; i < length; ++i) sink.Put(text[i]);
    if (padding.leftAlign) sink.Repeat(' ', pad);
}

}  // namespace

int FormatTextV(char* out, std::size_t size, const char* format, va_list arguments) {
    Sink sink{out, size};
    bool known = true;
    for (const char* f = format; *f != '\0' && known; ++f) {
        if (*f != '%') {
            sink.Put(*f);
            continue;
        }
        Padding padding;
        for (++f; *f == '0' || *f == '-'; ++f)
            (*f == '0' ? padding.zeroPad : padding.leftAlign) = true;
        for (; *f >= '0' && *f <= '9'; ++f) padding.width = padding.width * 10 + (*f - '0');
        int longs = 0;
        for (; *f == 'l' && longs < 2; ++f) ++longs;
        switch (*f) {
            case '%':
                sink.Put('%');
                break;
            case 'c':
                sink.Put(static_cast<char>(va_arg(arguments, int)));
                break;
            case 's':
                PutText(sink, padding, va_arg(arguments, const char*));
                break;
            case 'd':
            case 'i': {
                long long value = longs == 2   ? va_arg(arguments, long long)
                                  : longs == 1 ? va_arg(arguments, long)
                                               : va_arg(arguments, int);
                // Negated in unsigned arithmetic, which also holds the most negative value.
                unsigned long long magnitude = value < 0
                                                   ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
                PutNumber(sink, padding, magnitude, value < 0, 10, false);
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                unsigned long long value = longs == 2   ? va_arg(arguments, unsigned long long)
                                           : longs == 1 ? va_arg(arguments, unsigned long)
                                                        : va_arg(arguments, unsigned);
                PutNumber(sink, padding, value, false, *f == 'u' ? 10 : 16, *f == 'X');
                break;
            }
            default:
                known = false;
                break;
        }
        if (*f == '\0') break;
    }
    if (size > 0) out[sink.length < size ? sink.length : size - 1] = '\0';
    return known ? static_cast<int>(sink.length) : -1;
}

int FormatText(char* out, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int length = FormatTextV(out, size, format, arguments);
    va_end(arguments);
    return length;
}
