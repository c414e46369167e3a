#pragma once
// One spelling for a path text, before the file system is asked about it: the
// forms Windows itself treats as the same place become one text, so that two
// spellings of a folder compare equal with IsSamePath.
#include <string>

// For a path starting "X:\" or "\\server\share" (after the rules below; any other text comes
// back unchanged): "/" becomes "\", a "\\?\" or "\\.\" prefix goes, an administrative share of
// this machine ("\\localhost\c$\", "\\127.0.0.1\c$\", "\\<computerName>\c$\") becomes "C:\",
// runs of "\" become one, blanks and dots at the end of a level go (Windows drops them), "."
// levels go and ".." takes the level before it (never the root), and the drive letter is upper
// case. A final separator stays as one "\". computerName may be empty.
std::string NormalizedPathText(const std::string& path, const std::string& computerName);
