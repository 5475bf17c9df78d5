#include "tests/support/UIFixture.h"

#include "platform/scene/GameObject.h"

namespace pr::test {

PointerSample ScriptedPointer::NextSample() {
    PointerSample sample;
    while (!_queue.empty()) {
        Event event = _queue.front();
        _queue.pop_front();
        _position = event.position;
        if (event.kind == Kind::Press && !_held) {
            sample.pressed = true;
            _held = true;
            break;
        }
        if (event.kind == Kind::Release && _held) {
            sample.released = true;
            _held = false;
            break;
        }
    }
    sample.position = _position;
    sample.held = _held;
    return sample;
}

UIFixture::UIFixture() : _ui(std::make_unique<UISystem>(GetEngine())) {
    _ui->SetScreenSize({kScreenWidth, kScreenHeight});
    _ui->SetPointerSource([this] { return _pointer.NextSample(); });
}

UIFixture::~UIFixture() { _ui.reset(); }

void UIFixture::TearDown() {
    EngineFixture::TearDown();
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
    made.SetPlacement(Vector2::Zero(), Vector2::Zero(), Vector2::Zero(), rect.Min(), rect.Size());
    return made;
}

void UIFixture::RunPointer() {
    while (_pointer.HasPending())
        RunFrames(1);
    RunFrames(1);
}

void UIFixture::Tap(Vector2 position) {
    _pointer.Press(position);
    _pointer.Release(position);
    RunPointer();
}

} // namespace pr::test
