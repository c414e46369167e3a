#pragma once
// The SID of the user the running program acts for, read from its process token.
#include <string>
#include <vector>

// The binary SID; empty on Windows 95, 98 and Me, which have no tokens.
std::vector<unsigned char> CurrentUserSid();

// Its text ("S-1-5-21-..."); "" where there is none.
std::string CurrentUserSidText();
