#include "platform/render/MeshRendererComponent.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/GameObject.h"

namespace pr {

void MeshRendererComponent::SetMesh(std::string mesh) {
    if (mesh == _meshName) return;
    _meshName = std::move(mesh);
    _resolvedGeneration = 0;
    _reportedMissing = false;
}

const FlatMesh* MeshRendererComponent::Resolve() {
    if (_meshName.empty()) return nullptr;
    uint64_t generation = MeshLibrary::Generation();
    if (_resolvedGeneration != generation) {
        _mesh = MeshLibrary::Find(_meshName);
        _resolvedGeneration = generation;
    }
    if (!_mesh && !_reportedMissing) {
        _reportedMissing = true;
        Log::Error("No mesh is called \"" + _meshName + "\"; \"" + GetGameObject().Name() +
                   "\" shows nothing");
    }
    return _mesh.get();
}

Color MeshRendererComponent::ColorOf(const FlatMeshPart& part) const {
    const Material* material = DrawMaterial();
    return part.tinted && material ? part.color * material->GetColor() : part.color;
}

ShadeStyle MeshRendererComponent::StyleOf(const FlatMeshPart& part, float pixelsPerUnit) const {
    ShadeStyle style = ShadeStyle::Shaded(ColorOf(part), part.highlight, part.shade);
    if (part.outlineWidth > 0)
        style = style.WithOutline(part.outlineColor, part.outlineWidth * pixelsPerUnit);
    return style;
}

void MeshRendererComponent::TransformOutline(const FlatMeshPart& part) {
    const Transform& transform = GetTransform();
    _points.clear();
    for (Vector2 p : part.outline)
        _points.push_back(transform.TransformPoint({p.x, part.height, p.y}));
}

void MeshRendererComponent::Render(RenderContext& context) {
    const FlatMesh* mesh = Resolve();
    if (!mesh) return;
    for (const FlatMeshPart& part : mesh->Parts()) {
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
