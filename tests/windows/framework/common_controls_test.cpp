// The control classes are registered with and without the extended function of
// common controls 4.70, which older releases lack, from a library loaded on demand.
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
    HMODULE commonControls = CommonControlsModule();
    ASSERT_NE(commonControls, nullptr);
    EXPECT_EQ(CommonControlsModule(), commonControls) << "loaded once";
    EXPECT_EQ(RegisterCommonControlClasses(commonControls), 1);
    EXPECT_TRUE(ListViewClassRegistered());
}

TEST(CommonControls, FallsBackWhereTheModuleLacksTheExtendedFunction) {
    HMODULE old = LoadLibraryA("old_common_controls.dll");
    ASSERT_NE(old, nullptr);
    using CallsFn = LONG(WINAPI*)();
    auto calls = reinterpret_cast<CallsFn>(
        reinterpret_cast<void*>(GetProcAddress(old, "InitCommonControlsCalls")));
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(RegisterCommonControlClasses(old), 0);
    EXPECT_EQ(calls(), 1) << "the older function did the work";
    EXPECT_EQ(RegisterCommonControlClasses(nullptr), 0) << "no library: nothing, and no crash";
    FreeLibrary(old);
}
}  // namespace
