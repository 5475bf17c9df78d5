#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIMesh.h"

#include <string_view>

namespace pr {

class RectTransform;

/// Something the interface draws on an anchored rectangle: a colour, whether it takes pointer
/// hits, and its mesh in local space. The mesh is rebuilt when marked dirty or when the rectangle,
/// colour or tint changed since it was last built; mesh effects on the object then run over it.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    /// Whether the pointer can hit this graphic (and with it the object and its ancestors).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// Multiplies the colour; set by the colour transitions of buttons and other controls.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);

    /// The object's anchored rectangle, or null when it has a plain transform.
    RectTransform* GetRectTransform() const;
    /// The local rectangle (empty for a plain transform).
    Rect LocalRect() const;

    /// Forces the next GetMesh to build the mesh again.
    void SetVerticesDirty() { _meshDirty = true; }
    bool IsMeshDirty() const { return _meshDirty; }
    /// The mesh as drawn, in local space.
    const UIMesh& GetMesh();
    /// Texts are drawn by the renderer's text drawing instead of a mesh.
    virtual bool DrawsMesh() const { return true; }
    /// The texture by name the mesh is drawn with; empty for plain colour.
    virtual std::string_view TextureName() const { return {}; }

protected:
    /// Fills `mesh` (already cleared) for `rect` with the colour times the tint.
    virtual void PopulateMesh(UIMesh& mesh, const Rect& rect, const Color& color) = 0;
    void OnEnable() override { SetVerticesDirty(); }

private:
    void ApplyMeshModifiers(const Rect& rect);

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    bool _meshDirty = true;
    Rect _builtRect;
    UIMesh _mesh;
};

} // namespace pr
