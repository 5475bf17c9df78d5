/*
 * Works out the free space at each screen edge from the engine's safe area, then lets a platform
 * report, when there is one, override it side by side.
 */
#include "sdk/core/utilities/ScreenUtility.h"

#include "platform/ui/UISystem.h"
#include "sdk/core/utilities/ScreenOrientationService.h"

#include <fmt/format.h>

namespace quendel {

std::string Insets::ToString() const {
    return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", Top, Right, Bottom, Left);
}

// The safe area's y counts from the bottom edge. On a 1080 x 1920 screen, {0, 60, 1080, 1760}
// gives Top 1920 - 1760 - 60 = 100, Bottom 60 and 0 at the sides; fractions are cut off.
Insets ScreenUtility::EngineInsets(const pr::Rect& safeArea, pr::Vector2 screenSize) {
    return {static_cast<int>(screenSize.y - safeArea.height - safeArea.y),
            static_cast<int>(screenSize.x - safeArea.width - safeArea.x), static_cast<int>(safeArea.y),
            static_cast<int>(safeArea.x)};
}

Insets ScreenUtility::Merge(const Insets& platform, const Insets& engine) {
    auto pick = [](int native, int fallback) { return native > 0 ? native : fallback; };
    return {pick(platform.Top, engine.Top), pick(platform.Right, engine.Right),
            pick(platform.Bottom, engine.Bottom), pick(platform.Left, engine.Left)};
}

Insets ScreenUtility::GetScreenInsets() const {
    const pr::Vector2 screen = ScreenOrientationService::CurrentScreenSize();
    pr::UISystem* ui = pr::UISystem::TryCurrent();
    // Without an interface the safe area is the whole screen, so all engine insets are 0.
    const pr::Rect safeArea = ui ? ui->SafeArea() : pr::Rect{0, 0, screen.x, screen.y};
    const Insets engine = EngineInsets(safeArea, screen);
    return _platform ? Merge(_platform->GetScreenInsets(), engine) : engine;
}

} // namespace quendel
