#pragma once
// What the welcome page makes of a folder chosen in the folder dialog: the
// viewer gets a folder of its own below it, unless the choice already is one.

// Completes folder (260 characters) in place: a final backslash, then
// "Fotoquill\" unless the last folder name already is "Fotoquill" (any case);
// a drive root always gets it. Returns false, leaving the text unchanged, when
// the result would not fit.
bool CompleteBrowsedFolder(char* folder);
