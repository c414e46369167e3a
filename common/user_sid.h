#pragma once
// The SIDs of the running program's process token: the user it acts for, and the
// owner its new files and folders get (the Administrators group when elevated).
#include <string>
#include <vector>

// The binary SID; empty on Windows 95, 98 and Me, which have no tokens.
std::vector<unsigned char> CurrentUserSid();

// The token's default owner for new objects; empty where there is no token.
std::vector<unsigned char> CurrentOwnerSid();

// The user's text ("S-1-5-21-..."); "" where there is none.
std::string CurrentUserSidText();
