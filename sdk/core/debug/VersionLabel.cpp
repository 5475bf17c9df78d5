/*
 * Joins a caption and a version string for the chosen kind and writes the result once, at start,
 * into the text on the same object.
 */
#include "sdk/core/debug/VersionLabel.h"

#include "platform/device/DeviceInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "sdk/core/Quendel.h"

namespace quendel {

std::string VersionLabel::TextOf(Kind kind) {
    switch (kind) {
    case Kind::Application:
        return "Version\n" + pr::DeviceInfo::ApplicationVersion();
    case Kind::Sdk:
        return std::string("Quendel SDK\n") + Quendel::SDK_VERSION;
    case Kind::Engine:
        return "Engine\n" + pr::DeviceInfo::EngineVersion();
    case Kind::Build:
        return "Build:\n" + pr::DeviceInfo::ApplicationVersion();
    }
    // Reached for a value outside the four enumerators, such as a cast number; the text is then
    // empty.
    return {};
}

void VersionLabel::Start() {
    if (pr::Text* text = GetGameObject().GetComponent<pr::Text>()) text->SetText(TextOf(_kind));
}

} // namespace quendel
