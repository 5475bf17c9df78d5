#pragma once

#include "platform/loop/FrameHooks.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerEventSystem.h"
#include "platform/ui/TextTypes.h"
#include "platform/ui/UIDrawList.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pr {

class Canvas;
class Engine;
class PointerInput;
class GameObject;

/// Space the device keeps free at the screen's edges (notches, rounded corners), in pixels.
struct EdgeInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const EdgeInsets&) const = default;
};

/// Where the interface's drawing goes; the renderer offers one.
class IUIDrawTarget {
public:
    virtual ~IUIDrawTarget() = default;
    virtual void DrawUI(const UIDrawList& drawList) = 0;
};

/// The engine's interface: the canvases that are enabled, the screen size and safe area they fit,
/// layout, pointer hits and events, the localised texts and the drawing of each frame. It plugs
/// into the frame loop: after the input poll it lays out and hands the pointer to the event
/// system; at render time it lays out again and draws. One exists at a time (Current()).
class UISystem {
public:
    /// Hook order within the input-poll and render hooks: after the input itself, after the world.
    static constexpr int kInputHookOrder = 100;
    static constexpr int kRenderHookOrder = 1000;

    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The live interface system; throws std::logic_error when there is none.
    static UISystem& Current();
    static UISystem* TryCurrent();

    Vector2 ScreenSize() const { return _screenSize; }
    /// Sides below one pixel are raised to one.
    void SetScreenSize(Vector2 size);
    const EdgeInsets& SafeAreaInsets() const { return _safeAreaInsets; }
    /// Negative insets are taken as 0, and insets never leave less than one pixel of screen.
    void SetSafeAreaInsets(const EdgeInsets& insets);
    /// The screen without the insets, in pixels from the lower-left.
    Rect SafeArea() const;

    Localization& GetLocalization() { return _localization; }
    ITextMeasurer& TextMeasurer() { return _measurer ? *_measurer : _estimatedMeasurer; }
    /// Null goes back to the estimate.
    void SetTextMeasurer(ITextMeasurer* measurer) { _measurer = measurer; }

    /// Where the pointer is read from each frame; without a source no pointer events happen.
    void SetPointerSource(std::function<PointerSample()> source) { _pointerSource = std::move(source); }
    /// Reads the pointer from `input` each frame (which the input phase polls before this system).
    void UsePointer(const PointerInput& input);
    PointerEventSystem& Pointer() { return _pointer; }
    /// Null draws nothing (the draw list is still built).
    void SetDrawTarget(IUIDrawTarget* target) { _drawTarget = target; }

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    /// Enabled root canvases in drawing order (sorting order, then the order they were enabled).
    const std::vector<Canvas*>& Canvases();

    /// Fits the canvases to the screen and runs the layout controllers, parents first.
    void Refresh();
    /// The top-most graphic's object that takes pointer hits at a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint);
    /// Whether the pointer was over an element that takes hits at the last pointer update (the
    /// board ignores presses there, so taps on a popup never reach the level under it).
    bool IsPointerOverUI() const { return _pointer.Hovered() != nullptr; }
    /// Lays out, finds what is under the pointer and delivers the pointer's events.
    void ProcessPointer(const PointerSample& sample);
    /// Lays out and builds this frame's drawing.
    const UIDrawList& BuildDrawList();
    const UIDrawList& DrawList() const { return _drawList; }

private:
    void OnInputPoll();
    void OnRender();
    void Detach();

    Engine* _engine;
    ScopedConnection _inputHook;
    ScopedConnection _renderHook;
    ScopedConnection _shutdownHook;
    Vector2 _screenSize;
    EdgeInsets _safeAreaInsets;
    Localization _localization;
    EstimatedTextMeasurer _estimatedMeasurer;
    ITextMeasurer* _measurer = nullptr;
    std::function<PointerSample()> _pointerSource;
    PointerEventSystem _pointer;
    IUIDrawTarget* _drawTarget = nullptr;
    std::vector<Canvas*> _canvases;
    uint64_t _nextEnableSequence = 1;
    UIDrawList _drawList;
};

} // namespace pr
