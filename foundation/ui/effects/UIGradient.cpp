/*
 * Tints a graphic's vertices with a two-colour gradient. The setters only store a value and mark
 * the vertices dirty; the colours are worked out when ModifyMesh runs on the rebuilt mesh.
 */
#include "foundation/ui/effects/UIGradient.h"

#include "foundation/ui/effects/UIGradientUtils.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

void UIGradient::SetColor1(const pr::Color& color) {
    _color1 = color;
    MarkGraphicDirty();
}

void UIGradient::SetColor2(const pr::Color& color) {
    _color2 = color;
    MarkGraphicDirty();
}

void UIGradient::SetAngle(float angle) {
    _angle = angle;
    MarkGraphicDirty();
}

void UIGradient::SetIgnoreRatio(bool value) {
    _ignoreRatio = value;
    MarkGraphicDirty();
}

void UIGradient::MarkGraphicDirty() {
    if (auto* graphic = GetComponent<pr::Graphic>()) graphic->SetVerticesDirty();
}

void UIGradient::ModifyMesh(pr::UIMesh& mesh, const pr::Rect& rect) {
    // An empty rect would divide by zero below. A disabled gradient leaves the mesh as it is, so
    // the rebuild requested on disabling drops the tint.
    if (!IsActiveAndEnabled() || rect.width <= 0 || rect.height <= 0) return;
    pr::Vector2 direction = Utils::UIGradientUtils::RotationDirection(_angle);
    if (!_ignoreRatio) direction = Utils::UIGradientUtils::CompensateAspectRatio(rect, direction);
    for (pr::UIVertex& vertex : mesh.vertices) {
        float u = (vertex.position.x - rect.x) / rect.width - 0.5f;
        float v = (vertex.position.y - rect.y) / rect.height - 0.5f;
        // At 45 degrees the top right corner gives 0.5 + 0.707 * 0.5 + 0.707 * 0.5 = 1.207,
        // clamped to 1.
        float t = pr::Mathf::Clamp01(0.5f + direction.y * u + direction.x * v);
        pr::Color gradient = pr::Color::Lerp(_color2, _color1, t);
        vertex.color = pr::Color32::From(vertex.color.ToColor() * gradient);
    }
}
