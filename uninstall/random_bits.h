#pragma once
// Random values for names and tokens that no other program may guess.
#include <cstdint>

// 64 random bits: the system's generator where there is one (XP and later), else a
// hash of the clocks, counters and ids of this moment.
std::uint64_t RandomBits();
