#pragma once
// Reading registry texts into fixed buffers without trusting their size, type or terminator.
#include <windows.h>

// Reads a value (nullptr: the default value) of the key below root, opened for
// query only, into out (outSize characters, always terminated). Fails when the
// key or value is missing or the value does not fit whole.
bool ReadRegistryText(HKEY root, const char* keyPath, const char* valueName, char* out, DWORD outSize);
