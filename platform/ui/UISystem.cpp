/*
 * Connects the enabled canvases to the frame loop. The input hook refreshes layout, finds the
 * object under the pointer and passes it to the event system; the render hook refreshes again,
 * rebuilds the draw list and gives it to the draw target. Layout, hit testing and drawing are
 * different visitors over the same tree walk, with canvases in drawing order, so what is visited
 * later lies on top. The constructor registers the single running instance, and the engine's
 * shutdown empties the canvas list.
 */
#include "platform/ui/UISystem.h"

#include "platform/device/DeviceInfo.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWalk.h"

#include <algorithm>
#include <stdexcept>

namespace pr {

namespace {
UISystem* g_current = nullptr;

/// By index, as a visit may enable or disable a canvas (destroys wait for the end of the frame).
/// `onCanvas(i)` runs before the i-th canvas is walked.
template <class Visit, class OnCanvas>
void WalkCanvases(const std::vector<Canvas*>& canvases, Visit& visit, OnCanvas onCanvas) {
    for (size_t i = 0; i < canvases.size(); ++i) {
        onCanvas(i);
        WalkUITree(canvases[i]->GetGameObject(), UIWalkState{}, visit);
    }
}

template <class Visit> void WalkCanvases(const std::vector<Canvas*>& canvases, Visit& visit) {
    WalkCanvases(canvases, visit, [](size_t) {});
}

float Clamp(float value, float min, float max) { return std::max(min, std::min(value, max)); }
} // namespace

UISystem::UISystem(Engine& engine)
    : _engine(&engine), _screenSize(static_cast<float>(DeviceInfo::DefaultScreenWidth),
                                    static_cast<float>(DeviceInfo::DefaultScreenHeight)) {
    // Thrown before g_current is assigned; a constructor that throws runs no destructor, so the
    // system already running stays registered.
    if (g_current) throw std::logic_error("an interface system is already running");
    g_current = this;
    FrameHooks& hooks = engine.Hooks();
    _inputHook = hooks.Add(
        FrameHook::InputPoll, [this] { OnInputPoll(); }, kInputHookOrder);
    _renderHook = hooks.Add(
        FrameHook::Render, [this] { OnRender(); }, kRenderHookOrder);
    // The engine's parts go at its shutdown; from then on this system must not reach them.
    _shutdownHook = hooks.Add(FrameHook::Shutdown, [this] { Detach(); });
}

UISystem::~UISystem() {
    if (g_current == this) g_current = nullptr;
}

UISystem& UISystem::Current() {
    if (!g_current) throw std::logic_error("no interface system is running");
    return *g_current;
}

UISystem* UISystem::TryCurrent() { return g_current; }

void UISystem::Detach() {
    _engine = nullptr;
    _canvases.clear();
}

// The floor of one pixel also keeps the upper limits in SafeArea from falling below 0.
void UISystem::SetScreenSize(Vector2 size) { _screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

void UISystem::SetSafeAreaInsets(const EdgeInsets& insets) {
    _safeAreaInsets = {std::max(insets.left, 0.0f), std::max(insets.right, 0.0f), std::max(insets.top, 0.0f),
                       std::max(insets.bottom, 0.0f)};
}

// Left and bottom are honoured first, and right and top give way when the insets overlap. On a
// screen 100 wide with left 30 and right 90, the remainder of -20 is raised to 1, giving x = 30
// and width 1.
Rect UISystem::SafeArea() const {
    float left = Clamp(_safeAreaInsets.left, 0, _screenSize.x - 1);
    float bottom = Clamp(_safeAreaInsets.bottom, 0, _screenSize.y - 1);
    float width = std::max(_screenSize.x - left - _safeAreaInsets.right, 1.0f);
    float height = std::max(_screenSize.y - bottom - _safeAreaInsets.top, 1.0f);
    return {left, bottom, width, height};
}

// The stored function holds a reference, so `input` must outlive it or the source must be replaced
// first.
void UISystem::UsePointer(const PointerInput& input) {
    SetPointerSource([&input] {
        return PointerSample{input.Position(), input.IsDown(), input.IsHeld(), input.IsUp()};
    });
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    // Registering a canvas twice keeps its place. One that was unregistered gets a new sequence
    // number, which puts it above others of equal sorting order.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) != _canvases.end()) return;
    canvas.SetEnableSequence(_nextEnableSequence++);
    _canvases.push_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

const std::vector<Canvas*>& UISystem::Canvases() {
    // Sorting orders may change at any time; the sort is cheap and allocates nothing.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        // Lower orders come first and are covered by later ones: orders 5, 0, 0 are drawn as the
        // two zeros, by sequence, and then the 5.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
    return _canvases;
}

void UISystem::Refresh() {
    auto layout = [](GameObject& object, const UIWalkState&) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            if (auto* controller = dynamic_cast<ILayoutController*>(&component);
                controller && component.IsActiveAndEnabled())
                controller->SetLayout();
        }
    };
    // All canvases are fitted before the first controller runs, so controllers work from the
    // current screen size.
    const std::vector<Canvas*>& canvases = Canvases();
    for (Canvas* canvas : canvases)
        canvas->FitToScreen(_screenSize);
    WalkCanvases(canvases, layout);
}

// The walk does not stop at a hit. It runs in drawing order and each later hit replaces the
// earlier one, so the last left in `top` is the one drawn over the others. Layout is not refreshed
// here; ProcessPointer does that first.
GameObject* UISystem::Raycast(Vector2 screenPoint) {
    GameObject* top = nullptr;
    auto hit = [&top, screenPoint](GameObject& object, const UIWalkState& state) {
        // This passes over the one object; the visitor has no way to end the walk from here.
        if (!state.blocksRaycasts || !state.ClipContains(screenPoint)) return;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
            RectTransform* rect = graphic->GetRectTransform();
            if (rect && rect->ContainsWorldPoint(screenPoint)) {
                top = &object;
                return;
            }
        }
    };
    WalkCanvases(Canvases(), hit);
    return top;
}

void UISystem::ProcessPointer(const PointerSample& sample) {
    Refresh();
    _pointer.Process(sample, Raycast(sample.position));
}

// The result is the member list, which the next call overwrites, so a caller that needs it longer
// must copy it.
const UIDrawList& UISystem::BuildDrawList() {
    Refresh();
    _drawList.Clear();
    auto draw = [this](GameObject& object, const UIWalkState& state) {
        std::optional<Rect> clip;
        // Left unset when no clipping applies, which the draw list takes as unlimited.
        if (state.clipped) clip = state.clip;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->GetRectTransform()) continue;
            RectTransform& rect = *graphic->GetRectTransform();
            if (graphic->DrawsMesh()) {
                _drawList.AddMesh(*graphic, graphic->GetMesh(), rect.LocalToWorldMatrix(), state.alpha, clip);
                continue;
            }
            // A graphic that neither draws a mesh nor is a Text adds nothing.
            auto* text = dynamic_cast<Text*>(graphic);
            if (!text) continue;
            Rect box = rect.WorldRect();
            std::optional<Rect> textClip = clip;
            // Truncation is done by clipping to the text's own rectangle, narrowed further by any
            // inherited clip, and not by removing lines. This cuts text at the sides of the box as
            // well.
            if (text->VerticalOverflow() == VerticalWrapMode::Truncate)
                textClip = clip ? Intersect(*clip, box) : box;
            // Font size follows the vertical scale: size 20 under a y scale of 1.5 is drawn at 30
            // pixels.
            _drawList.AddText(*text, box, rect.LossyScale().y, state.alpha, textClip);
        }
    };
    // The number is set before a canvas is walked, so its commands carry its place in drawing
    // order. A canvas that adds no commands leaves a gap in the numbers.
    WalkCanvases(Canvases(), draw, [this](size_t i) { _drawList.SetCanvas(static_cast<uint32_t>(i)); });
    return _drawList;
}

void UISystem::OnInputPoll() {
    // Without a source the layout pass of this phase is skipped too.
    if (_pointerSource) ProcessPointer(_pointerSource());
}

void UISystem::OnRender() {
    // A frame the world does not draw is not drawn over either.
    if (const RenderSystem* render = RenderSystem::TryCurrent(); render && !render->IsDrawingFrame()) return;
    // Built even when there is no target, so DrawList() stays current. On the early return above,
    // it keeps the contents of the last build.
    const UIDrawList& drawList = BuildDrawList();
    if (_drawTarget) _drawTarget->DrawUI(drawList);
}

} // namespace pr
