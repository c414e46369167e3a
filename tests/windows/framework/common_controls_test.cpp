// The control classes are registered with and without the extended function of
// common controls 4.70, which older releases lack.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "framework/common_controls.h"

namespace {
bool ListViewClassRegistered() {
    WNDCLASSA info = {};
    return GetClassInfoA(nullptr, WC_LISTVIEWA, &info) != 0;
}

TEST(CommonControls, RegisteredThroughTheExtendedFunctionWhereItExists) {
    HMODULE commonControls = GetModuleHandleA("comctl32.dll");
    ASSERT_NE(commonControls, nullptr);
    EXPECT_EQ(RegisterCommonControlClasses(commonControls), 1);
    EXPECT_TRUE(ListViewClassRegistered());
}

TEST(CommonControls, FallsBackWhereTheModuleLacksTheExtendedFunction) {
    // kernel32 stands for common controls older than 4.70: no InitCommonControlsEx.
    EXPECT_EQ(RegisterCommonControlClasses(GetModuleHandleA("kernel32.dll")), 0);
    EXPECT_EQ(RegisterCommonControlClasses(nullptr), 0);
    EXPECT_TRUE(ListViewClassRegistered());
}
}  // namespace
