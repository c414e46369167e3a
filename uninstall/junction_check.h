#pragma once
// Whether a path is reached through a junction or a symbolic link, which would
// make the uninstaller delete something that lies elsewhere.
#include <string>

// True when a level of path, from below the drive down, is a reparse point that leads
// elsewhere (a name-surrogate tag, or a tag that cannot be read). Cloud-file placeholders and
// deduplicated files are reparse points too, but they are the files themselves.
bool IsReachedThroughJunction(const std::string& path);
