#pragma once
// The unattended road's command line: the "/silent" switch and the options
// that fill an InstallOptions record.
#include "setup/install_options.h"

constexpr int kCommandLineCopySize = 520;  // options count only in the first 519 characters
constexpr int kOptionValueSize = 260;
constexpr int kOptionValueLimit = 260;

// True when "/silent" occurs anywhere in the whole command line (case-sensitive).
bool HasSilentSwitch(const char* commandLine);

// Copies the value behind an option name of nameLength characters into value
// (kOptionValueSize characters): up to the next "/", the end of the text, or
// index min(limit, length of optionText). Returns the index where it stopped.
int CutOptionValue(const char* optionText, char* value, int nameLength, int limit);

// Removes trailing blanks, a closing and an opening double quote, and trailing blanks again.
void UnquoteValue(char* value);

// Reads the number at the start of a value like atoi, but clamps instead of overflowing.
int ReadNumber(const char* value);

// The raw "/log=" value (kOptionValueSize characters) by the other options' rules: found
// in the first 519 characters, ending at the next "/", quotes and trailing blanks removed;
// %VAR% references are left for the caller. False when the option is absent.
bool FindLogOption(const char* commandLine, char* value);

// Applies every option found in the first 519 characters of the command line on
// top of the defaults already in options.
void ApplyCommandLineOptions(const char* commandLine, InstallOptions& options);
