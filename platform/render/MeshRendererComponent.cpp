/*
 * Looks up a mesh by name and paints its parts through the context's painter. Render resolves the
 * name, then for each part writes the world-space outline into the shared _points, which the
 * off-screen test, the shadow and the shape all read. TransformOutline must therefore run first
 * for every part. The lookup is cached and repeated only when the name or the library's generation
 * changes.
 */
#include "platform/render/MeshRendererComponent.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pr {

void MeshRendererComponent::SetMesh(std::string mesh) {
    if (mesh == _meshName) return;
    _meshName = std::move(mesh);
    // The library's generation starts at 1, so 0 makes the next Resolve look the new name up;
    // clearing the flag lets that name be reported too.
    _resolvedGeneration = 0;
    _reportedMissing = false;
}

const FlatMesh* MeshRendererComponent::Resolve() {
    if (_meshName.empty()) return nullptr;
    uint64_t generation = MeshLibrary::Generation();
    if (_resolvedGeneration != generation) {
        _mesh = MeshLibrary::Find(_meshName);
        // Stored even when nothing was found, so a missing name costs no further lookup until the
        // library changes.
        _resolvedGeneration = generation;
    }
    if (!_mesh && !_reportedMissing) {
        _reportedMissing = true;
        Log::Error("No mesh is called \"" + _meshName + "\"; \"" + GetGameObject().Name() +
                   "\" shows nothing");
    }
    return _mesh.get();
}

ShadeStyle MeshRendererComponent::StyleOf(const FlatMeshPart& part, float pixelsPerUnit) const {
    const Material* material = DrawMaterial();
    Color color = part.tinted && material ? part.color * material->GetColor() : part.color;
    if (part.pulse) {
        bool set = material && material->HasFloat(part.pulse->property);
        // The material's float is an angle in radians. With depth 0.4, a sine of -1 gives strength
        // 0 and leaves 0.6 of the opacity, a sine of 1 leaves all of it, and an unset float rests
        // halfway at 0.8.
        float strength = set ? 0.5f + 0.5f * std::sin(material->GetFloat(part.pulse->property)) : 0.5f;
        color.a *= 1 - part.pulse->depth * (1 - strength);
    }
    ShadeStyle style = ShadeStyle::Shaded(color, part.highlight, part.shade);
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

bool MeshRendererComponent::IsOffScreen(const Camera& camera) const {
    Rect view = camera.PixelRect();
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 lo{kFar, kFar}, hi{-kFar, -kFar};
    for (const Vector3& p : _points) {
        // One corner nearer than the near plane makes the projected bounds unreliable, so the part
        // counts as visible.
        if (camera.DepthOf(p) < camera.NearClipPlane()) return false;
        Vector3 s = camera.WorldToScreenPoint(p);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return hi.x < view.x || hi.y < view.y || lo.x > view.x + view.width || lo.y > view.y + view.height;
}

void MeshRendererComponent::Render(RenderContext& context) {
    const FlatMesh* mesh = Resolve();
    if (!mesh) return;
    for (const FlatMeshPart& part : mesh->Parts()) {
        if (part.outline.size() < 3) continue;
        TransformOutline(part);
        // Each draw costs the software renderer even when nothing of it is seen (a backdrop's far stripes).
        if (IsOffScreen(context.camera)) continue;
        Vector3 middle;
        for (const Vector3& p : _points)
            middle += p;
        middle /= static_cast<float>(_points.size());
        const std::optional<MeshShadow>& shadow = mesh->Shadow();
        // The light must point downwards, which also rules out a division by zero, and the part
        // must be above the ground.
        if (shadow && shadow->lightDirection.y < 0 && middle.y > shadow->groundHeight) {
            // Scales the light direction so that the middle lands on the ground: from height 3
            // over ground 1 with direction y -2, drop is 1 and the shadow moves down by 2.
            float drop = (middle.y - shadow->groundHeight) / -shadow->lightDirection.y;
            context.painter.ShapeShadow(_points, shadow->lightDirection * drop, shadow->style);
        }
        float pixelsPerUnit = context.camera.PixelsPerUnitAt(context.camera.DepthOf(middle));
        context.painter.Shape(_points, StyleOf(part, pixelsPerUnit), DepthBias());
    }
}

} // namespace pr
