#include "registration/windows_version.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/windows/registration/tested_release.h"

namespace {
struct ReleaseCase {
    const char* release;
    OsVersion version;
    bool win2000OrLater;
    bool xpOr2003;
    bool vistaOrLater;
    bool win8Family;
    bool win8Exact;
    OsClass osClass;
};

// What each release reports to a program without a supported-OS list, and what follows.
const ReleaseCase kReleases[] = {
    {"win98", {1, 4, 10}, false, false, false, false, false, OsClass::OlderClass},
    {"nt40", {2, 4, 0}, false, false, false, false, false, OsClass::OlderClass},
    {"win2k", {2, 5, 0}, true, false, false, false, false, OsClass::OlderClass},
    {"winxp", {2, 5, 1}, true, true, false, false, false, OsClass::XpClass},
    {"win2003", {2, 5, 2}, true, true, false, false, false, OsClass::XpClass},
    {"vista", {2, 6, 0}, true, false, true, false, false, OsClass::VistaClass},
    {"win7", {2, 6, 1}, true, false, true, false, false, OsClass::VistaClass},
    {"win8", {2, 6, 2}, true, false, true, true, true, OsClass::VistaClass},
    {"win10", {2, 6, 2}, true, false, true, true, true, OsClass::VistaClass},
};

TEST(WindowsVersion, PredicatesOnTheRunningRelease) {
    const ReleaseCase* expected = nullptr;
    for (const ReleaseCase& c : kReleases) {
        if (TestedRelease() == c.release) expected = &c;
    }
    ASSERT_NE(expected, nullptr) << "unknown FQ_WINVER " << TestedRelease();
    OsVersion version = QueryOsVersion();
    EXPECT_EQ(version.platformId, expected->version.platformId);
    EXPECT_EQ(version.major, expected->version.major);
    EXPECT_EQ(version.minor, expected->version.minor);
    EXPECT_EQ(IsWin2000OrLater(), expected->win2000OrLater);
    EXPECT_EQ(IsXpOr2003(), expected->xpOr2003);
    EXPECT_EQ(IsVistaOrLater(), expected->vistaOrLater);
    EXPECT_EQ(IsWin8Family(), expected->win8Family);
    EXPECT_EQ(IsWin8Exact(), expected->win8Exact);
    EXPECT_EQ(CurrentOsClass(), expected->osClass);
}
}  // namespace
