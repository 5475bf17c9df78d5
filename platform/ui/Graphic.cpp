/*
 * Builds a graphic's mesh on demand and keeps it until something it was built from changes.
 * Setters only mark it dirty; the work is done in GetMesh, which fills the mesh and then lets the
 * object's modifiers change it.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace pr {

void Graphic::SetColor(const Color& color) {
    // Setting an equal colour every frame costs no rebuild.
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetTint(const Color& tint) {
    if (_tint == tint) return;
    _tint = tint;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Rect Graphic::LocalRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

const UIMesh& Graphic::GetMesh() {
    Rect rect = LocalRect();
    // The rectangle is compared on each call, so a resize needs no dirty mark. A change in a
    // modifier does, since nothing here looks for it.
    if (!_meshDirty && rect == _builtRect) return _mesh;
    _mesh.Clear();
    PopulateMesh(_mesh, rect, _color * _tint);
    ApplyMeshModifiers(rect);
    _builtRect = rect;
    _meshDirty = false;
    return _mesh;
}

void Graphic::ApplyMeshModifiers(const Rect& rect) {
    GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        auto* modifier = dynamic_cast<IMeshModifier*>(&component);
        // Modifiers run in component order, each on the result of the one before.
        if (modifier && component.IsActiveAndEnabled()) modifier->ModifyMesh(_mesh, rect);
    }
}

} // namespace pr
