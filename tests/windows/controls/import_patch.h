#pragma once
// Redirects this executable's import of a system function, so a test can see
// calls that leave no other trace (a warning beep).

// Replaces the import of function from module (e.g. "user32.dll") by replacement;
// the previous target, or null when the executable does not import it by name.
void* PatchImport(const char* module, const char* function, void* replacement);
