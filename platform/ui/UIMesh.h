#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cstdint>
#include <vector>

namespace pr {

/// A colour with 8 bits per channel, as interface vertices carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c) { return {c.RByte(), c.GByte(), c.BByte(), c.AByte()}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

/// One corner of an interface graphic's mesh, in the graphic's local space. Texture coordinates
/// have (0, 0) at the top-left of the image.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Color32 color;
    Vector4 tangent{1, 0, 0, -1};
    Vector4 uv0;
    Vector4 uv1;
};

/// The triangles a graphic draws; built in local space, changed by mesh effects, kept until the
/// graphic changes. Buffers are reused, so rebuilding allocates nothing once they have grown.
struct UIMesh {
    std::vector<UIVertex> vertices;
    /// Three indices into `vertices` per triangle.
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// A quad from its corners lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const UIVertex& lowerLeft, const UIVertex& upperLeft, const UIVertex& upperRight,
                 const UIVertex& lowerRight);
};

/// A component that changes the mesh of the graphic on its object each time it is built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    /// `rect` is the graphic's local rectangle.
    virtual void ModifyMesh(UIMesh& mesh, const Rect& rect) = 0;
};

} // namespace pr
