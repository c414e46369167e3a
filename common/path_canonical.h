#pragma once
// The canonical form of a path, the one both programs record, register and
// compare: its one spelling (path_spelling.h) with every existing level in its
// long name as the file system holds it. Levels that do not exist yet stay as
// spelled. Two canonical texts name the same place when IsSamePath says so.
#include <string>

std::string CanonicalPath(const std::string& path);

// The same for a fixed folder buffer of kFolderTextSize characters; false, with the
// buffer unchanged, when the canonical form does not fit.
bool MakeCanonical(char* path);
