/*
 * Gathers the machine's facts once at construction and holds the settable screen size beside them.
 */
#include "platform/device/DeviceInfo.h"

#include <algorithm>

namespace pr {

DeviceInfo::DeviceInfo() : DeviceInfo(SystemFacts::Read()) {}

DeviceInfo::DeviceInfo(SystemFacts system) : _system(std::move(system)) {}

void DeviceInfo::SetScreenSize(int width, int height) {
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

const std::string& DeviceInfo::ApplicationVersion() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string version = PINROPES_VERSION;
    return version;
}

const std::string& DeviceInfo::EngineVersion() {
    static const std::string version = std::string("pinropes-engine ") + PINROPES_VERSION;
    return version;
}

} // namespace pr
