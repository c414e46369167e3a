#include "registration/os_version.h"

namespace {
constexpr std::uint32_t kPlatformNt = 2;

bool IsNt(const OsVersion& version) {
    return version.platformId == kPlatformNt;
}
}  // namespace

bool IsWin2000OrLater(const OsVersion& version) {
    return IsNt(version) && version.major >= 5;
}

bool IsXpOr2003(const OsVersion& version) {
    return IsNt(version) && version.major == 5 && version.minor >= 1;
}

bool IsVistaOrLater(const OsVersion& version) {
    return IsNt(version) && version.major >= 6;
}

bool IsWin8Family(const OsVersion& version) {
    return IsNt(version) && version.major == 6 && version.minor >= 2;
}

bool IsWin8Exact(const OsVersion& version) {
    return IsNt(version) && version.major == 6 && version.minor == 2;
}

OsClass OsClassOf(const OsVersion& version) {
    if (IsXpOr2003(version)) return OsClass::XpClass;
    if (IsVistaOrLater(version)) return OsClass::VistaClass;
    return OsClass::OlderClass;
}
