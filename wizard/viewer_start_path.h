#pragma once
// The viewer's program path that the finish page starts, made from the
// welcome page's folder text as the install used it.

// Writes into path (260 characters) the folder text trimmed of blanks at both
// ends, a backslash unless it ends in one, and "fqshow32.exe". Returns false,
// with path empty, when the trimmed folder is empty or the whole would not fit.
bool ComposeViewerStartPath(const char* folderText, char* path);
