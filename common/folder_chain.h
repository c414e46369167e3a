#pragma once
// Makes sure a folder exists, creating every missing level. The text (260
// characters) comes back trimmed, with a final backslash and, where levels were
// created, rebuilt from the trimmed levels. Returns 1 when the folder can be
// entered afterwards, else 0. The current directory is always restored.
int CreateFolderChain(char* folder);
