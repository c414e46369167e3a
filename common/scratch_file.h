#pragma once
// Scratch files beside the files an install replaces: this run's own name, the
// move over the target, and the removal of what interrupted runs left behind.

// This run's scratch path in the folder of path (260 characters); false when it does not fit.
bool ScratchPathBeside(const char* path, char* scratch);

// Moves a finished scratch file over path in one step; true when path now holds it.
bool ReplaceWithScratch(const char* scratch, const char* path);

// Deletes the scratch files of any run in folder (final backslash). Call it only
// while holding the install lock: it would also take a running install's files.
// False when one of them stays.
bool RemoveLeftoverScratchFiles(const char* folder);
