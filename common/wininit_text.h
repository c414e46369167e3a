#pragma once
// The text of WININIT.INI, which Windows 95, 98 and Me work through at the next
// start: "NUL=<short path>" in its [rename] section deletes that file.
#include <string>

// The text with a deletion of shortPath added below the [rename] header. The header
// counts only as a whole line (blanks around it and any case allowed); without one, a
// new section goes at the end. A last line without a line feed is ended first.
std::string AddWininitDeletion(const std::string& text, const std::string& shortPath);
