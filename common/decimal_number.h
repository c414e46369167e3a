#pragma once
// Reading a decimal number without the C runtime's number conversion.

// The value of the decimal number at the start of text (digits, optionally a point
// and more digits; nothing else is read), as the double nearest to it with ties to
// even, which is what strtod gives. Without digits the value is 0. Only the first 19
// significant digits and 18 places after the point are read; a longer integer part
// is scaled by ten per further digit.
double DecimalValue(const char* text);
