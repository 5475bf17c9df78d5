/*
 * Puts an interface system and an injected pointer on top of the engine fixture. Presses and
 * releases are queued, polled by a hook in the input phase, and applied as RunPointer runs frames.
 */
#include "tests/support/UIFixture.h"

#include "platform/scene/GameObject.h"

namespace pr::test {

UIFixture::UIFixture() : _ui(std::make_unique<UISystem>(GetEngine())) {
    _ui->SetScreenSize({kScreenWidth, kScreenHeight});
    GetEngine().Hooks().Add(FrameHook::InputPoll, [this] { _pointer.Poll(); });
    _ui->UsePointer(_pointer);
}

UIFixture::~UIFixture() { _ui.reset(); }

void UIFixture::TearDown() {
    EngineFixture::TearDown();
    // Released only after the engine has shut down, so the last OnDestroy calls can still reach
    // the interface.
    _ui.reset();
}

Canvas& UIFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.FitToScreen(_ui->ScreenSize());
    return canvas;
}

RectTransform& UIFixture::MakeRect(const std::string& name, Transform& parent, const Rect& rect) {
    auto& made =
        static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).GetTransform());
    // With anchors and pivot at zero, the rectangle's minimum is its offset from the parent's
    // lower-left corner.
    made.SetPlacement(Vector2::Zero(), Vector2::Zero(), Vector2::Zero(), rect.Min(), rect.Size());
    return made;
}

void UIFixture::RunPointer() {
    while (_pointer.PendingEvents() > 0)
        RunFrames(1);
    // The extra frame lets the effects of the last event play out.
    RunFrames(1);
}

void UIFixture::Tap(Vector2 position) {
    _pointer.InjectPress(position);
    _pointer.InjectRelease(position);
    RunPointer();
}

} // namespace pr::test
