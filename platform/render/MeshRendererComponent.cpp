#include "platform/render/MeshRendererComponent.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace pr {

Color MeshRendererComponent::ColorOf(const MeshPart& part) const {
    const Material* material = DrawMaterial();
    return part.tinted && material ? part.color * material->GetColor() : part.color;
}

ShadeStyle MeshRendererComponent::StyleOf(const MeshPart& part, float pixelsPerUnit) const {
    ShadeStyle style = ShadeStyle::Shaded(ColorOf(part), part.highlight, part.shade);
    if (part.outlineWidth > 0)
        style = style.WithOutline(part.outlineColor, part.outlineWidth * pixelsPerUnit);
    return style;
}

void MeshRendererComponent::TransformOutline(const MeshPart& part) {
    const Transform& transform = GetTransform();
    _points.clear();
    for (Vector2 p : part.outline)
        _points.push_back(transform.TransformPoint({p.x, part.height, p.y}));
}

void MeshRendererComponent::Render(RenderContext& context) {
    if (!_mesh) return;
    for (const MeshPart& part : _mesh->Parts()) {
        if (part.outline.size() < 3) continue;
        TransformOutline(part);
        Vector3 middle;
        for (const Vector3& p : _points)
            middle += p;
        middle /= static_cast<float>(_points.size());
        if (_shadow && _shadow->lightDirection.y < 0 && middle.y > _shadow->groundHeight) {
            float drop = (middle.y - _shadow->groundHeight) / -_shadow->lightDirection.y;
            context.painter.ShapeShadow(_points, _shadow->lightDirection * drop, _shadow->style);
        }
        float pixelsPerUnit = context.camera.PixelsPerUnitAt(context.camera.DepthOf(middle));
        context.painter.Shape(_points, StyleOf(part, pixelsPerUnit), DepthBias());
    }
}

} // namespace pr
