#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

#include <deque>
#include <memory>
#include <string>

namespace pr::test {

/// A pointer driven by a test: presses, moves and releases are applied one press or release per
/// frame, so a press and its release are always seen in different frames.
class ScriptedPointer {
public:
    void Press(Vector2 position) { _queue.push_back({Kind::Press, position}); }
    void Move(Vector2 position) { _queue.push_back({Kind::Move, position}); }
    void Release(Vector2 position) { _queue.push_back({Kind::Release, position}); }
    /// The frame's sample; consumes the queued events up to one press or release.
    PointerSample NextSample();
    bool HasPending() const { return !_queue.empty(); }

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vector2 position;
    };
    std::deque<Event> _queue;
    Vector2 _position;
    bool _held = false;
};

/// The engine fixture with an interface system on a small screen (400 x 300 pixels) and a
/// scripted pointer.
class UIFixture : public EngineFixture {
protected:
    static constexpr float kScreenWidth = 400;
    static constexpr float kScreenHeight = 300;

    UIFixture();
    ~UIFixture() override;
    void TearDown() override;

    UISystem& UI() { return *_ui; }
    ScriptedPointer& Pointer() { return _pointer; }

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
    std::unique_ptr<UISystem> _ui;
    ScriptedPointer _pointer;
};

} // namespace pr::test
