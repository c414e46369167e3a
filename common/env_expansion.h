#pragma once
// Expansion of %NAME% references in the settings-folder option.
#include <cstddef>
#include <string>

// Looks a variable up; false when it is not defined. A plain function: the programs need no
// more, and it costs them less code than a general callable.
using EnvironmentLookup = bool (*)(const std::string& name, std::string& value);

// Writes text with every %NAME% replaced by its value into out (outSize
// characters). An undefined reference is dropped with its "%" signs; a lone "%"
// takes the rest of the text as the name. Returns false, with out emptied, when
// the expansion does not fit: a cut-off folder would put the settings elsewhere.
bool ExpandEnvironmentReferences(const char* text, EnvironmentLookup lookup, char* out,
                                 std::size_t outSize);
