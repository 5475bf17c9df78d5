#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/WorldPainter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pr {

/// A part's opacity following a float of the renderer's material, read as an angle: full at
/// sin = 1, `depth` of it taken away at sin = -1 (a highlight whose tween runs the angle round).
/// Without the float the part shows at the middle of the range.
struct MaterialPulse {
    std::string property;
    float depth = 0.5f;
};

/// One filled outline of a flat mesh, lying in its object's local x-z plane at a height.
struct FlatMeshPart {
    /// Local (x, z) points of a closed outline that can be seen whole from its middle.
    std::vector<Vector2> outline;
    /// Local y of the outline: higher parts are nearer a camera looking down, so drawn over lower ones.
    float height = 0;
    Color color = Color::White();
    /// Whether `color` is multiplied by the material's main colour (a pin takes its rope's colour).
    bool tinted = true;
    /// Shading as in ShadeStyle: 0 to 1 towards white in the highlight, darker at the rim.
    float highlight = 0;
    float shade = 0;
    Color outlineColor = Color::Black();
    /// In world units, so it keeps its share of the shape at any screen size; 0 draws none.
    float outlineWidth = 0;
    std::optional<MaterialPulse> pulse;
};

/// Where a mesh's shadow falls: along `lightDirection` onto the plane at `groundHeight`, so a
/// part that rises casts its shadow farther away.
struct MeshShadow {
    float groundHeight = 0;
    /// Points down; its sideways part is where shadows go.
    Vector3 lightDirection{0.35f, -1, -0.45f};
    ShadowStyle style;
};

/// A flat figure drawn by mesh renderers: its parts in drawing order and, optionally, the shadow
/// every part casts. Shared by every renderer that shows it.
class FlatMesh {
public:
    explicit FlatMesh(std::string name, std::vector<FlatMeshPart> parts = {},
                      std::optional<MeshShadow> shadow = std::nullopt)
        : _name(std::move(name)), _parts(std::move(parts)), _shadow(std::move(shadow)) {}

    const std::string& Name() const { return _name; }
    const std::vector<FlatMeshPart>& Parts() const { return _parts; }
    const std::optional<MeshShadow>& Shadow() const { return _shadow; }

private:
    std::string _name;
    std::vector<FlatMeshPart> _parts;
    std::optional<MeshShadow> _shadow;
};

} // namespace pr
