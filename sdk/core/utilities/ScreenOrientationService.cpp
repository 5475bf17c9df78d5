/*
 * Polls the screen size once a frame and turns changes into two events, one for orientation and
 * one for size. Awake takes the first reading as the baseline and raises neither. Each new value
 * is stored just before its own event, so during OnOrientationChanged ScreenSize still gives the
 * previous size.
 */
#include "sdk/core/utilities/ScreenOrientationService.h"

#include "platform/ui/UISystem.h"

#include <cmath>

namespace quendel {

std::string_view EngineEnumerationsUtility::GetName(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    return "Unknown";
}

pr::Vector2 ScreenOrientationService::CurrentScreenSize() {
    if (pr::UISystem* ui = pr::UISystem::TryCurrent()) return ui->ScreenSize();
    return {540, 960};
}

// A square counts as portrait: 800 x 800 gives Portrait, 801 x 800 gives LandscapeLeft.
ScreenOrientation ScreenOrientationService::OrientationOf(pr::Vector2 size) {
    return size.y >= size.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void ScreenOrientationService::Awake() {
    _screenSize = CurrentScreenSize();
    _currentOrientation = OrientationOf(_screenSize);
}

void ScreenOrientationService::LateUpdate() {
    const pr::Vector2 size = CurrentScreenSize();
    if (const ScreenOrientation orientation = OrientationOf(size); orientation != _currentOrientation) {
        _currentOrientation = orientation;
        _onOrientationChanged.Invoke(orientation);
    }
    constexpr float kTolerance = 1e-3f;
    // A smaller change keeps the old baseline, so tiny steps add up until they pass the tolerance.
    if (std::fabs(size.x - _screenSize.x) > kTolerance || std::fabs(size.y - _screenSize.y) > kTolerance) {
        _screenSize = size;
        _onScreenSizeChanged.Invoke(size);
    }
}

} // namespace quendel
