#pragma once
// Names of the folders in the temporary folder that the uninstaller runs its
// working copy from: "fqu" and 16 lower-case hex digits of a random value.
#include <cstdint>

// "fqu" + 16 digits and the terminator.
constexpr int kCopyFolderNameSize = 20;

void FormatCopyFolderName(std::uint64_t value, char* name);

// True only for a name of exactly that pattern (the digits in either case, since a
// file system may report the short name's case).
bool IsCopyFolderName(const char* name);
