#pragma once
// Folder texts: 8-bit texts in buffers of kFolderTextSize (260) characters. A
// complete folder ends with a backslash so that a file name can be appended.

constexpr int kFolderTextSize = 260;  // folder and file texts, terminator included

// Removes blanks (code 32 only) at the end and, for texts shorter than 260, at the start.
void TrimSpaces(char* text);
// Appends a backslash to a text of 1 to 258 characters that does not end in one.
void EnsureTrailingBackslash(char* text);
