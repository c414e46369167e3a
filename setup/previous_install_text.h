#pragma once
// Text steps of the earlier-installation lookup, apart from the registry reads.

// From the viewer's registered open command (a quoted full path first, or an
// unquoted one up to "fqshow32.exe") to its folder with a final backslash, in
// out (260 characters). False, with out empty, when the command is empty, does
// not name "fqshow32.exe", or its folder does not fit.
bool FolderFromOpenCommand(const char* openCommand, char* out);

// "<program files>\Fotoquill" without final backslash, or false when it does not fit into out.
bool FolderBelowProgramFiles(const char* programFiles, char* out);
