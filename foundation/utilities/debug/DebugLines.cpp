/*
 * Keeps timed lines on a single component, which is searched for on each call and created only
 * when a line is to be drawn. DrawLine stamps a line with its end time, Update drops the expired
 * ones, and Render paints the rest as thin flat ribbons. Reading through Lines never creates the
 * component and returns a copy.
 */
#include "foundation/utilities/debug/DebugLines.h"

#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace {
/// Thin enough to read as a line on the board, wide enough to see.
constexpr float kWorldWidth = 0.02f;
} // namespace

DebugLines* DebugLines::Instance(bool make) {
    if (DebugLines* existing = pr::FindObjectOfType<DebugLines>()) return existing;
    if (!make) return nullptr;
    pr::GameObject& object = pr::GameObject::Create("DebugLines");
    pr::Engine::Current().Scenes().MoveToPersistentScene(object);
    return &object.AddComponent<DebugLines>();
}

void DebugLines::DrawLine(const pr::Vector3& from, const pr::Vector3& to, const pr::Color& color,
                          float seconds) {
    // Must come before Instance(true), or a release build would create the object just by asking
    // for a line.
    if (!pr::BuildFlags::IsDebugBuild()) return;
    Instance(true)->_lines.push_back({from, to, color, pr::Time::UnscaledGameTime() + seconds});
}

void DebugLines::DrawRay(const pr::Vector3& from, const pr::Vector3& direction, const pr::Color& color,
                         float seconds) {
    DrawLine(from, from + direction, color, seconds);
}

std::vector<DebugLines::Line> DebugLines::Lines() {
    DebugLines* lines = Instance(false);
    return lines ? lines->_lines : std::vector<Line>{};
}

void DebugLines::Update() {
    const double now = pr::Time::UnscaledGameTime();
    // The comparison is strict, so a line drawn for 0 seconds at time 5.0 survives an update at
    // 5.0 and goes at the first later one.
    std::erase_if(_lines, [now](const Line& line) { return line.until < now; });
}

void DebugLines::Render(pr::RenderContext& context) {
    for (const Line& line : _lines) {
        const pr::Vector3 points[] = {line.from, line.to};
        context.painter.Ribbon(points, kWorldWidth, pr::ShadeStyle::Flat(line.color));
    }
}
