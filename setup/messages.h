#pragma once
// Texts of the program's string table, and how a problem reaches the user.
#include "setup/install_options.h"

constexpr int kMessageTextSize = 260;

// Loads a string-table entry (Windows-1252) into text; empty when it is missing.
void LoadMessage(int id, char* text, int textSize = kMessageTextSize);
