#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextTypes.h"
#include "platform/ui/UIMesh.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pr {

class Graphic;
class Text;

/// A corner of a drawn triangle: screen pixels from the lower-left, colour, texture coordinate
/// ((0, 0) is the image's top-left).
struct UIDrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

/// How a text command is drawn inside its box.
struct UITextDraw {
    std::string_view text;
    std::string_view font;
    /// In screen pixels (the canvas scale included).
    float fontSize = 0;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    Rect box;
};

/// One item of the interface's drawing, in drawing order. Views point into the components and
/// stay valid until the next frame's changes.
struct UIDrawCommand {
    enum class Kind { Mesh, Text };
    Kind kind = Kind::Mesh;
    const Graphic* source = nullptr;
    /// Screen rectangle outside of which nothing of this command is drawn.
    std::optional<Rect> clip;
    /// Mesh: the texture by name (empty: plain colour) and its triangles in the shared buffers.
    std::string_view texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    UITextDraw text;
    /// The root canvas it belongs to, by its place in drawing order.
    uint32_t canvas = 0;
};

/// The interface's drawing of one frame, kept apart from any renderer so it can be checked
/// without one. Cleared and refilled each frame; its buffers are reused.
class UIDrawList {
public:
    void Clear();
    /// The commands added from now on belong to the root canvas drawn `canvas`-th.
    void SetCanvas(uint32_t canvas) { _canvas = canvas; }
    /// The graphic's mesh moved to the screen by `localToWorld`, its alpha multiplied by `alpha`.
    void AddMesh(const Graphic& graphic, const UIMesh& mesh, const Matrix4x4& localToWorld, float alpha,
                 const std::optional<Rect>& clip);
    /// `box` is the text's screen rectangle; `scale` turns its font size into screen pixels.
    void AddText(const Text& text, const Rect& box, float scale, float alpha,
                 const std::optional<Rect>& clip);

    const std::vector<UIDrawCommand>& Commands() const { return _commands; }
    const std::vector<UIDrawVertex>& Vertices() const { return _vertices; }
    /// Indices into Vertices(), three per triangle.
    const std::vector<int>& Indices() const { return _indices; }
    /// The first command drawn for `graphic`, or null.
    const UIDrawCommand* Find(const Graphic& graphic) const;

private:
    std::vector<UIDrawCommand> _commands;
    std::vector<UIDrawVertex> _vertices;
    std::vector<int> _indices;
    uint32_t _canvas = 0;
};

} // namespace pr
