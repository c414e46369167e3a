#pragma once
// What a failed install must leave as it found it: every file and folder below a
// folder with its bytes, and the registry below HKLM\Software and HKCU\Software.
#include <map>
#include <string>
#include <vector>

// Relative path -> bytes; folders end with a backslash and hold "".
using FileTree = std::map<std::string, std::string>;
FileTree ReadTree(const std::string& folder);

// Every key and value below HKLM\Software and HKCU\Software (Wine's own key aside).
std::vector<std::string> RegistryLines();

// "+path" for what is new or changed in after, "-path" for what is gone or changed.
std::vector<std::string> TreeDifference(const FileTree& before, const FileTree& after);

// An earlier release installed in <work>\Fotoquill\ (final backslash returned): the
// setup's install with links and the image types, then every payload file given bytes
// of its own, so an install over it shows which files it replaced.
std::string InstallEarlierRelease(const std::string& work);
