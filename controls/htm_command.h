#pragma once
// The command line that opens an address with the browser registered for
// ".htm" documents, built from that browser's registered open command.
#include <cstddef>

// Size of the command-line buffer, terminator included.
constexpr std::size_t kHtmCommandSize = 520;

// Cuts registered at the first quoted placeholder "\"%1\"" (its opening quote
// included), else at the first "%1", else keeps all of it; then appends one
// space and the address, unquoted. Returns 1 with the result in output, or 0
// and an empty output when the result would not fit in outputSize: a cut
// address would open a different page, so nothing is run instead.
int BuildHtmCommandLine(const char* registered, const char* address, char* output,
                        std::size_t outputSize);
