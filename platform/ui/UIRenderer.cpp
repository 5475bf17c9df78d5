/*
 * Replays a draw list on the renderer, canvas by canvas. The commands are split into stretches of
 * one canvas, that canvas's plan decides which runs are reused, recorded or drawn directly, and
 * the commands of a run go out one by one under their clip. Measuring uses the same renderer and
 * style fields as drawing, so layout sees the sizes of the fonts that are drawn.
 */
#include "platform/ui/UIRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/IRenderer.h"
#include "platform/render/TextStyle.h"

#include <fmt/format.h>

namespace pr {

namespace {
// Only exactly 0 and 1 select an edge; a fraction in between is centred. VerticalOf works the same
// way from the top.
TextAlignH HorizontalOf(TextAnchor anchor) {
    float fraction = HorizontalFraction(anchor);
    return fraction == 0 ? TextAlignH::Left : fraction == 1 ? TextAlignH::Right : TextAlignH::Center;
}

TextAlignV VerticalOf(TextAnchor anchor) {
    float fraction = FractionFromTop(anchor);
    return fraction == 0 ? TextAlignV::Top : fraction == 1 ? TextAlignV::Bottom : TextAlignV::Middle;
}

Vertex2D ToVertex(const UIDrawVertex& v) { return {v.position, v.color, v.uv}; }

// The mean of position, colour and texture coordinate is what linear interpolation yields at the
// centroid, so splitting there leaves the shading unchanged.
Vertex2D Centre(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    constexpr float third = 1.0f / 3.0f;
    return {(a.position + b.position + c.position) * third, (a.color + b.color + c.color) * third,
            (a.uv + b.uv + c.uv) * third};
}
} // namespace

void UIRenderer::AttachTo(UISystem& ui) {
    _ui = &ui;
    ui.SetDrawTarget(this);
    ui.SetTextMeasurer(this);
}

void UIRenderer::DrawUI(const UIDrawList& drawList) {
    const auto& commands = drawList.Commands();
    for (size_t first = 0; first < commands.size();) {
        // Relies on a canvas's commands being adjacent: canvas numbers 0, 0, 2 give the stretches
        // [0, 2) and [2, 3).
        size_t last = first + 1;
        while (last < commands.size() && commands[last].canvas == commands[first].canvas)
            ++last;
        DrawCanvas(drawList, first, last);
        first = last;
    }
    if (_ui) _ui->SetScreenSize(_renderer.Size());
}

void UIRenderer::DrawCanvas(const UIDrawList& drawList, size_t first, size_t last) {
    const uint32_t canvas = drawList.Commands()[first].canvas;
    // A canvas that drew nothing has no commands, so numbers can skip. Plans are added until the
    // index exists: with canvases 0 and 2, plan 1 is created too and keeps later plans at their
    // own index.
    while (_plans.size() <= canvas)
        _plans.emplace_back(static_cast<uint32_t>(_plans.size()));
    // Emptied for each canvas, so the loop below drops just the pictures this plan gives up,
    // before its runs are drawn.
    _dropped.clear();
    const auto& runs = _plans[canvas].Plan(drawList, first, last, _dropped);
    for (int picture : _dropped)
        _renderer.DropPicture(picture);
    for (const CanvasPicturePlan::Run& run : runs) {
        // A picture the renderer no longer has (a texture changed) is drawn again.
        if (run.action == CanvasPicturePlan::Action::Reuse && _renderer.DrawPicture(run.picture)) continue;
        // A reuse that failed arrives here as well and is recorded anew. The test order keeps
        // BeginPicture from being called for plain Draw runs, and if it returns false the commands
        // are drawn without a matching EndPicture.
        const bool recording =
            run.action != CanvasPicturePlan::Action::Draw && _renderer.BeginPicture(run.picture);
        DrawCommands(drawList, run.first, run.last);
        if (recording) _renderer.EndPicture();
    }
}

void UIRenderer::DrawCommands(const UIDrawList& drawList, size_t first, size_t last) {
    const auto& commands = drawList.Commands();
    for (size_t i = first; i < last; ++i) {
        const UIDrawCommand& command = commands[i];
        _renderer.SetClipRect(command.clip);
        if (command.kind == UIDrawCommand::Kind::Mesh)
            DrawMesh(drawList, command);
        else
            DrawText(command);
    }
    // The clip is renderer state that outlasts this call; left set, it would also cut whatever is
    // drawn next.
    _renderer.SetClipRect(std::nullopt);
}

void UIRenderer::DrawMesh(const UIDrawList& drawList, const UIDrawCommand& command) {
    _vertices.clear();
    _indices.clear();
    const auto& vertices = drawList.Vertices();
    const auto& indices = drawList.Indices();
    // Stops before an incomplete triangle: 7 indices give two triangles and the last index is
    // ignored.
    for (uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
        const uint32_t at = command.firstIndex + i;
        Vertex2D a = ToVertex(vertices[indices[at]]), b = ToVertex(vertices[indices[at + 1]]),
                 c = ToVertex(vertices[indices[at + 2]]);
        int base = static_cast<int>(_vertices.size());
        // The centre is the fourth vertex, base + 3, shared by the three smaller triangles. A quad
        // of two triangles goes out as 8 vertices and 18 indices.
        _vertices.insert(_vertices.end(), {a, b, c, Centre(a, b, c)});
        _indices.insert(_indices.end(),
                        {base, base + 1, base + 3, base + 1, base + 2, base + 3, base + 2, base, base + 3});
    }
    _renderer.DrawTriangles(_vertices, _indices, TextureOf(command.texture));
}

void UIRenderer::DrawText(const UIDrawCommand& command) {
    const UITextDraw& text = command.text;
    TextStyle style;
    style.font = std::string(text.font);
    style.size = text.fontSize;
    style.color = text.color;
    style.alignH = HorizontalOf(text.alignment);
    style.alignV = VerticalOf(text.alignment);
    style.wrap = text.wrap;
    _renderer.DrawText(text.text, text.box, style);
}

Vector2 UIRenderer::Measure(std::string_view text, std::string_view font, float fontSize, float wrapWidth) {
    TextStyle style;
    style.font = std::string(font);
    style.size = fontSize;
    // A width of 0 or less measures the text unwrapped.
    style.wrap = wrapWidth > 0;
    return _renderer.MeasureText(text, style, wrapWidth);
}

TextureId UIRenderer::TextureOf(std::string_view name) {
    if (name.empty()) return {};
    TextureId texture = _renderer.FindTexture(name);
    // The insertion succeeds just the first time, so a missing name is logged once per renderer
    // although it is looked up at each draw.
    if (!texture.IsValid() && _missingTextures.emplace(name).second)
        Log::Warning(fmt::format("No sprite named \"{}\"; the image is drawn in its plain colour", name));
    return texture;
}

} // namespace pr
