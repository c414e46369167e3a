#pragma once
// Judgements on absolute Windows paths read from outside (a record file, the
// registry). Comparison ignores the case of ASCII and Windows-1252 letters.
// A folder argument ends with a backslash.
#include <string>

// "X:\..." or "\\server\share\..."; no "/", no empty, "." or ".." level, no ":" past the drive,
// no control character and no "\\?\" prefix.
bool IsPlainAbsolutePath(const std::string& path);
// "X:\" or "X:" alone, or a bare "\\server\share\" (with or without the final backslash).
bool IsDriveRoot(const std::string& path);
// A level that names a device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9), with or without an
// extension: opening one does not open a file and can block.
bool HasReservedDeviceName(const std::string& path);
// A "%NAME%" reference that nobody expanded.
bool HasUnexpandedReference(const std::string& path);
// path lies strictly below folder (not the folder itself).
bool IsBelowFolder(const std::string& path, const std::string& folder);
// Both name the same file or folder, a final backslash aside.
bool IsSamePath(const std::string& first, const std::string& second);
// The folder part of path with its final backslash ("" when it has none).
std::string ParentFolder(const std::string& path);
// The last level of path, without a final backslash.
std::string LastLevel(const std::string& path);
