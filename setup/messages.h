#pragma once
// Texts of the program's string table.

constexpr int kMessageTextSize = 260;

// Loads a string-table entry (Windows-1252) into text; empty when it is missing.
void LoadMessage(int id, char* text, int textSize = kMessageTextSize);
