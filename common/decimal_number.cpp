#include "common/decimal_number.h"

namespace {

constexpr int kSignificantDigits = 19;  // below 10^19, within 64 bits
constexpr int kFractionDigits = 18;     // 10^18 leaves room to double a remainder

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// number / divisor rounded to 53 bits in integers alone: the x87 unit of 32-bit
// builds would round a division twice (to 64 bits, then to 53) and may miss by one.
double NearestQuotient(unsigned long long number, unsigned long long divisor) {
    if (number == 0) return 0.0;
    const unsigned long long kLow = 1ULL << 53;
    const unsigned long long kHigh = 1ULL << 54;
    unsigned long long quotient = number / divisor;
    unsigned long long remainder = number % divisor;
    bool sticky = false;
    int exponent = 0;
    // Exactly 54 bits: the 53 of a double and one to round by.
    while (quotient >= kHigh) {
        sticky = sticky || (quotient & 1) != 0;
        quotient >>= 1;
        ++exponent;
    }
    while (quotient < kLow) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
        --exponent;
    }
    sticky = sticky || remainder != 0;
    bool roundBit = (quotient & 1) != 0;
    quotient >>= 1;
    ++exponent;
    if (roundBit && (sticky || (quotient & 1) != 0)) ++quotient;
    // Both the conversion of at most 2^53 and the scaling by two are exact.
    double value = static_cast<double>(quotient);
    for (; exponent > 0; --exponent) value *= 2.0;
    for (; exponent < 0; ++exponent) value *= 0.5;
    return value;
}

}  // namespace

double DecimalValue(const char* text) {
    unsigned long long number = 0;
    unsigned long long divisor = 1;
    int significant = 0;
    int beyond = 0;  // integer digits past the significant ones
    const char* c = text;
    for (; IsDigit(*c); ++c) {
        if (significant == kSignificantDigits) {
            ++beyond;
            continue;
        }
        number = number * 10 + static_cast<unsigned>(*c - '0');
        if (number != 0) ++significant;
    }
    if (*c == '.' && beyond == 0) {
        int places = 0;
        for (++c; IsDigit(*c) && significant < kSignificantDigits && places < kFractionDigits;
             ++c) {
            number = number * 10 + static_cast<unsigned>(*c - '0');
            divisor *= 10;
            ++places;
            if (number != 0) ++significant;
        }
    }
    double value = NearestQuotient(number, divisor);
    for (; beyond > 0; --beyond) value *= 10.0;
    return value;
}
