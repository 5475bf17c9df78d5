#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <utility>
#include <vector>

namespace pr {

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
};

/// A flat figure drawn by mesh renderers: its parts in drawing order. Shared by every renderer
/// that shows it.
class FlatMesh {
public:
    explicit FlatMesh(std::string name, std::vector<FlatMeshPart> parts = {})
        : _name(std::move(name)), _parts(std::move(parts)) {}

    const std::string& Name() const { return _name; }
    const std::vector<FlatMeshPart>& Parts() const { return _parts; }
    FlatMesh& AddPart(FlatMeshPart part) {
        _parts.push_back(std::move(part));
        return *this;
    }

private:
    std::string _name;
    std::vector<FlatMeshPart> _parts;
};

} // namespace pr
