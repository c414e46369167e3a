#pragma once
#include <string>

// Scratch files beside the files an install replaces: this run's own name, the
// move over the target, and the removal of what interrupted runs left behind.

// This run's scratch path in the folder of path (260 characters); false when it does not fit.
bool ScratchPathBeside(const char* path, char* scratch);

// Moves a finished scratch file over path in one step; true when path now holds it.
bool ReplaceWithScratch(const char* scratch, const char* path);

// Writes text whole to this run's scratch file beside path and moves it over path: path holds
// the old text or the new, never a part. flush: to the disk first, for a file that must outlive
// a power cut, not only a killed process. False, with no scratch file left, when a step fails.
bool ReplaceWholeFile(const char* path, const std::string& text, bool flush);

// Deletes the scratch, staged and backup files of any run in folder (final
// backslash). Call it only while holding the install lock, and only after
// RecoverInterruptedSwap: it would also take a running or killed install's files.
// False when one of them stays.
bool RemoveLeftoverScratchFiles(const char* folder);
