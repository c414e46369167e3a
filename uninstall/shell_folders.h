#pragma once
// The folders the system names for itself and its users, which the uninstaller
// never removes (nor any folder above one).
#include <string>
#include <vector>

// Every shell folder the system can name, in canonical form: each folder id of the shell,
// every known folder on Vista and later (Downloads, Public, ...), the native Program Files of
// 64-bit Windows and the temporary folder.
std::vector<std::string> ShellFolders();
