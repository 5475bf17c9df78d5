#pragma once

#include "platform/input/PointerInput.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace pr::test {

/// The engine fixture with an interface system on a small screen (400 x 300 pixels) and a pointer
/// polled in the input phase, driven by injected presses, moves and releases.
class UIFixture : public EngineFixture {
protected:
    static constexpr float kScreenWidth = 400;
    static constexpr float kScreenHeight = 300;

    UIFixture();
    ~UIFixture() override;
    void TearDown() override;

    UISystem& Interface() { return *_ui; }
    PointerInput& Pointer() { return _pointer; }

    /// A root canvas whose units are screen pixels.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
    /// An anchored rectangle at `rect` (lower-left and size, in the parent's units, from the parent's
    /// lower-left corner).
    RectTransform& MakeRect(const std::string& name, Transform& parent, const Rect& rect);

    /// Runs frames until the queued pointer events have been applied, then one more.
    void RunPointer();
    /// Press and release at one point, each in its own frame.
    void Tap(Vector2 position);
    static Vector2 CenterOf(const RectTransform& rect) { return rect.WorldRect().Center(); }

private:
    PointerInput _pointer;
    std::unique_ptr<UISystem> _ui;
};

} // namespace pr::test
