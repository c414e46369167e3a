#pragma once
// The trace an administrator asks for with /log=FILE: every decision and write of a
// run, one time-stamped line each (Windows-1252, CR LF). Separate from the failure
// log; without /log= nothing is traced and each call returns at once.
#include "common/text_format.h"

// Opens FILE for appending (the uninstaller's original and its copy write to one file).
// False when it cannot be written; the run goes on without a trace.
bool OpenTrace(const char* path);
bool TraceEnabled();
// One line: the time stamp, then the text formatted as by printf. Cut at 1023 characters.
void Trace(const char* format, ...) FQ_FORMAT_CHECK(1, 2);
void CloseTrace();
