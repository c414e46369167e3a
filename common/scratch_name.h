#pragma once
// Names of the scratch files an install writes beside the files it replaces.
// A run's name carries its process id, which no other running setup shares, so
// no run ever moves another's bytes over a file.
#include <cstdint>

// "~fq_" + 8 upper-case hex digits + ".tmp" and the terminator.
constexpr int kScratchNameSize = 17;

// The scratch file name of the run with this process id.
void FormatScratchName(std::uint32_t processId, char* name);

// True for a name of any run's scratch file (the digits in either case) and for
// "~fq_new.tmp", the one name every run of earlier releases used.
bool IsScratchFileName(const char* name);
