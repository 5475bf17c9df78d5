#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <optional>
#include <string>

namespace quendel {

/// Space kept free at the screen's edges, in whole pixels.
struct Insets {
    int Top = 0, Right = 0, Bottom = 0, Left = 0;
    std::string ToString() const;
    bool operator==(const Insets&) const = default;
};

/// The platform's own report of the window's insets; a side of 0 or less counts as unknown.
class IPlatformScreenUtility {
public:
    virtual ~IPlatformScreenUtility() = default;
    virtual int GetScreenScale() = 0;
    virtual Insets GetScreenInsets() = 0;
};

/// The window's insets: the platform's values where it has them, else the engine's safe area.
class ScreenUtility {
public:
    /// On the desktop there is no platform report: the engine's safe area alone.
    ScreenUtility() = default;
    explicit ScreenUtility(std::unique_ptr<IPlatformScreenUtility> platform)
        : _platform(std::move(platform)) {}

    int GetScreenScale() const { return _platform ? _platform->GetScreenScale() : 1; }
    Insets GetScreenInsets() const;
    /// The engine's insets of a safe area {x, y, width, height} on a screen.
    static Insets EngineInsets(const pr::Rect& safeArea, pr::Vector2 screenSize);
    /// Each platform side above 0 wins over the engine's.
    static Insets Merge(const Insets& platform, const Insets& engine);

private:
    std::unique_ptr<IPlatformScreenUtility> _platform;
};

} // namespace quendel
