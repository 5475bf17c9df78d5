#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "sdk/core/SdkEvent.h"

#include <string_view>

namespace quendel {

/// The screen's orientation; the landscape alias shares LandscapeLeft's value.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

namespace EngineEnumerationsUtility {
std::string_view GetName(ScreenOrientation orientation);
}

/// Tells when the screen turns or changes its size.
class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;
    virtual SdkEvent<ScreenOrientation>& OnOrientationChanged() = 0;
    virtual SdkEvent<pr::Vector2>& OnScreenSizeChanged() = 0;
    virtual ScreenOrientation CurrentOrientation() const = 0;
    virtual pr::Vector2 ScreenSize() const = 0;
};

/// A component on the SDK root that compares the screen after every frame's updates. A desktop
/// window has no sensor: its orientation follows its shape (taller than wide is portrait).
class ScreenOrientationService final : public pr::Component, public IScreenOrientationService {
public:
    SdkEvent<ScreenOrientation>& OnOrientationChanged() override { return _onOrientationChanged; }
    SdkEvent<pr::Vector2>& OnScreenSizeChanged() override { return _onScreenSizeChanged; }
    ScreenOrientation CurrentOrientation() const override { return _currentOrientation; }
    pr::Vector2 ScreenSize() const override { return _screenSize; }

    /// The interface's screen size (a default phone portrait size without an interface).
    static pr::Vector2 CurrentScreenSize();
    static ScreenOrientation OrientationOf(pr::Vector2 size);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    SdkEvent<ScreenOrientation> _onOrientationChanged{"OnOrientationChanged handler"};
    SdkEvent<pr::Vector2> _onScreenSizeChanged{"OnScreenSizeChanged handler"};
    ScreenOrientation _currentOrientation = ScreenOrientation::Portrait;
    pr::Vector2 _screenSize;
};

} // namespace quendel
