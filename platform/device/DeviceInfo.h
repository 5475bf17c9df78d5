#pragma once

#include "platform/device/SystemFacts.h"
#include "platform/loop/BuildFlags.h"

#include <string>

namespace pr {

/// How the device reaches the network; a setting here, since no probe of the real network is made.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

/// What the game asks of the device and the build: screen size, versions, debug-build flag,
/// reachability and system facts. The settable facts let tests and the command line choose them.
class DeviceInfo {
public:
    /// The game's reference portrait screen, used until the window reports its size.
    static constexpr int DefaultScreenWidth = 1080;
    static constexpr int DefaultScreenHeight = 1920;

    DeviceInfo();
    explicit DeviceInfo(SystemFacts system);

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    /// Sizes below one pixel are raised to one, so nothing divides by zero.
    void SetScreenSize(int width, int height);

    /// The project's version, e.g. "0.1.0".
    static const std::string& ApplicationVersion();
    /// The engine layer's name and version, e.g. "pinropes-engine 0.1.0".
    static const std::string& EngineVersion();

    /// The process-wide debug-build setting (see BuildFlags): from the build type, changeable.
    bool IsDebugBuild() const { return BuildFlags::IsDebugBuild(); }
    void SetDebugBuild(bool isDebugBuild) { BuildFlags::SetDebugBuild(isDebugBuild); }

    NetworkReachability Reachability() const { return _reachability; }
    bool IsReachable() const { return _reachability != NetworkReachability::NotReachable; }
    void SetReachability(NetworkReachability reachability) { _reachability = reachability; }

    const SystemFacts& System() const { return _system; }

private:
    SystemFacts _system;
    int _screenWidth = DefaultScreenWidth;
    int _screenHeight = DefaultScreenHeight;
    NetworkReachability _reachability = NetworkReachability::ViaLocalArea;
};

} // namespace pr
