#pragma once
// A security identifier (SID) as bytes and as the text "S-1-5-21-..." that names
// a user's hive below HKEY_USERS and that the install record keeps.
#include <string>
#include <vector>

// The text of a binary SID; "" when the bytes are no well-formed SID.
std::string SidText(const std::vector<unsigned char>& sid);

// True for a text of the form "S-1-<authority>(-<sub authority>){1,15}", decimal numbers
// without leading zeros: the only texts a record may use to name a user's hive.
bool IsSidText(const std::string& text);
