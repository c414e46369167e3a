#pragma once
// A folder as the install uses it: the text of the option or the field trimmed,
// with a final backslash, in its canonical form. The files, the record, the
// registration and the finish page's start all use this one text of the target
// folder; the settings folder is made the same way.

// Writes the folder (kFolderTextSize characters) for typed; false when nothing is left after
// trimming or the canonical form does not fit (folder then holds the trimmed text).
bool CanonicalFolder(const char* typed, char* folder);
