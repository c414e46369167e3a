#include "registration/windows_version.h"

#include <windows.h>

OsVersion QueryOsVersion() {
    OSVERSIONINFOA info = {};
    static_assert(sizeof info == 148, "the plain record, without the service-pack extras");
    info.dwOSVersionInfoSize = sizeof info;
    OsVersion version;
    if (GetVersionExA(&info)) {
        version.platformId = info.dwPlatformId;
        version.major = info.dwMajorVersion;
        version.minor = info.dwMinorVersion;
    }
    return version;
}

bool IsWin2000OrLater() {
    return IsWin2000OrLater(QueryOsVersion());
}
bool IsXpOr2003() {
    return IsXpOr2003(QueryOsVersion());
}
bool IsVistaOrLater() {
    return IsVistaOrLater(QueryOsVersion());
}
bool IsWin8Family() {
    return IsWin8Family(QueryOsVersion());
}
bool IsWin8Exact() {
    return IsWin8Exact(QueryOsVersion());
}
OsClass CurrentOsClass() {
    return OsClassOf(QueryOsVersion());
}
