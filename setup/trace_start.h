#pragma once
// The setup's side of /log=FILE: where the trace goes and what it says first.

// Opens the trace the command line asks for (its value expanded as /ini= is) and writes
// the command line and the Windows release. A file that cannot be written costs one
// entry in the failure log and nothing else.
void StartSetupTrace(const char* commandLine);
