#include "registration/os_version.h"

#include <gtest/gtest.h>

namespace {
struct VersionCase {
    OsVersion version;
    bool win2000OrLater;
    bool xpOr2003;
    bool vistaOrLater;
    bool win8Family;
    bool win8Exact;
    OsClass osClass;
};

TEST(OsVersionPredicates, FollowTheReportedNumbers) {
    const VersionCase cases[] = {
        {{1, 4, 0}, false, false, false, false, false, OsClass::OlderClass},   // consumer family
        {{1, 4, 10}, false, false, false, false, false, OsClass::OlderClass},  // Windows 98
        {{1, 6, 2}, false, false, false, false, false, OsClass::OlderClass},   // not NT: all false
        {{2, 4, 0}, false, false, false, false, false, OsClass::OlderClass},   // NT 4
        {{2, 5, 0}, true, false, false, false, false, OsClass::OlderClass},    // 2000
        {{2, 5, 1}, true, true, false, false, false, OsClass::XpClass},        // XP
        {{2, 5, 2}, true, true, false, false, false, OsClass::XpClass},        // Server 2003
        {{2, 6, 0}, true, false, true, false, false, OsClass::VistaClass},
        {{2, 6, 1}, true, false, true, false, false, OsClass::VistaClass},
        {{2, 6, 2}, true, false, true, true, true, OsClass::VistaClass},
        {{2, 6, 3}, true, false, true, true, false, OsClass::VistaClass},
        {{2, 10, 0}, true, false, true, false, false, OsClass::VistaClass},
        {{2, 10, 2}, true, false, true, false, false, OsClass::VistaClass},   // major must be 6
        {{0, 0, 0}, false, false, false, false, false, OsClass::OlderClass},  // failed query
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.version.platformId << ":" << c.version.major << "." << c.version.minor);
        EXPECT_EQ(IsWin2000OrLater(c.version), c.win2000OrLater);
        EXPECT_EQ(IsXpOr2003(c.version), c.xpOr2003);
        EXPECT_EQ(IsVistaOrLater(c.version), c.vistaOrLater);
        EXPECT_EQ(IsWin8Family(c.version), c.win8Family);
        EXPECT_EQ(IsWin8Exact(c.version), c.win8Exact);
        EXPECT_EQ(OsClassOf(c.version), c.osClass);
    }
}
}  // namespace
