#pragma once
// The pieces of the install record's line format that writer and parser share.
#include <string>

#include "record/install_record.h"

constexpr const char* kRecordHeader = "Fotoquill install record 1";

const char* ValuePlaceName(ValuePlace place);
bool ValuePlaceFromName(const std::string& name, ValuePlace* place);
// Control characters and the backslash become "\xHH", so a registry text fits one field.
std::string EscapeRecordText(const std::string& text);
// False for a broken escape or a raw control character.
bool UnescapeRecordText(const std::string& text, std::string* out);
