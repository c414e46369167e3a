#pragma once
// The Windows release as the version query reports it, and the decisions taken on
// those three numbers. Every predicate is false outside the NT family (platform 2).
#include <cstdint>

struct OsVersion {
    std::uint32_t platformId = 0;  // 2: NT family; the consumer family reports 1
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
};

// Which association scheme the registration follows.
enum class OsClass { XpClass, VistaClass, OlderClass };

bool IsWin2000OrLater(const OsVersion& version);  // 5.0 and up
bool IsXpOr2003(const OsVersion& version);        // 5.1 and 5.2 (and any 5.x above)
bool IsVistaOrLater(const OsVersion& version);    // any major from 6 up
bool IsWin8Family(const OsVersion& version);      // 6.2 and 6.3 (major exactly 6)
bool IsWin8Exact(const OsVersion& version);       // 6.2 only
OsClass OsClassOf(const OsVersion& version);
