#pragma once
// Writes the 33 payload files below a completed target folder (final backslash).
// Every step is attempted; returns how many succeeded (33 means all).
int ExtractPayload(const char* targetFolder);
