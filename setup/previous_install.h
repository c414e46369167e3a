#pragma once
// Where to install: the folder of an earlier installation, or the default folder.

// Reads the viewer's registered open command back. Returns 1 and its folder
// (final backslash) in folder (260 characters), or 0 and an empty text.
int FindRegisteredFolder(char* folder);

// "<ProgramFilesDir>\Fotoquill" (no final backslash), or "C:\Fotoquill\" when
// the program-files folder is not registered. Always 1.
int DefaultInstallFolder(char* folder);
