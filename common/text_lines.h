#pragma once
// The lines of a text file as our programs write them (CR LF, or a plain LF from an
// editor); a last line without a line end counts too.
#include <string>
#include <vector>

std::vector<std::string> SplitLines(const std::string& text);
