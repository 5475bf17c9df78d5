/*
 * Checks that DeviceInfo starts from the build type, reports changed settings back, and takes its
 * version texts from the project version.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(DeviceInfo, SettingsStartFromTheBuildAndCanBeChanged) {
    DeviceInfo device{SystemFacts{}};
#ifdef NDEBUG
    EXPECT_FALSE(device.IsDebugBuild());
#else
    EXPECT_TRUE(device.IsDebugBuild());
#endif
    // The setter also changes BuildFlags, which is shared by the whole process, so the first value
    // is remembered and put back for the tests that follow.
    bool wasDebug = device.IsDebugBuild();
    device.SetDebugBuild(!wasDebug);
    EXPECT_EQ(BuildFlags::IsDebugBuild(), !wasDebug);
    device.SetDebugBuild(wasDebug);

    EXPECT_TRUE(device.IsReachable());
    device.SetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(device.IsReachable());
    // Carrier data counts as reachable; only NotReachable does not.
    device.SetReachability(NetworkReachability::ViaCarrierData);
    EXPECT_TRUE(device.IsReachable());

    EXPECT_EQ(device.ScreenWidth(), DeviceInfo::DefaultScreenWidth);
    device.SetScreenSize(1080, 2340);
    EXPECT_EQ(device.ScreenHeight(), 2340);
    // Sizes below one are raised to 1, so neither side can become zero or negative.
    device.SetScreenSize(0, -5);
    EXPECT_EQ(device.ScreenWidth(), 1);
    EXPECT_EQ(device.ScreenHeight(), 1);
}

TEST(DeviceInfo, VersionsComeFromTheProject) {
    EXPECT_EQ(DeviceInfo::ApplicationVersion(), PINROPES_PROJECT_VERSION);
    EXPECT_EQ(DeviceInfo::EngineVersion(), std::string("pinropes-engine ") + PINROPES_PROJECT_VERSION);
}

} // namespace
} // namespace pr
