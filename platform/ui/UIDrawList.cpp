/*
 * Flattens one frame's graphics into an ordered command list over vertex and index buffers that
 * the mesh commands share. Meshes are copied with transform and alpha already applied, while a
 * text is stored as a description and its glyphs are left to whoever draws it. Both kinds take the
 * canvas number last set, so SetCanvas has to come before the commands of that canvas.
 */
#include "platform/ui/UIDrawList.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace pr {

void UIDrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _canvas = 0;
}

void UIDrawList::AddMesh(const Graphic& graphic, const UIMesh& mesh, const Matrix4x4& localToWorld,
                         float alpha, const std::optional<Rect>& clip) {
    // An empty or fully faded graphic leaves no command, so Find returns null for it.
    if (mesh.indices.empty() || alpha <= 0) return;
    UIDrawCommand command;
    command.kind = UIDrawCommand::Kind::Mesh;
    command.canvas = _canvas;
    command.source = &graphic;
    command.clip = clip;
    command.texture = graphic.TextureName();
    command.firstIndex = static_cast<uint32_t>(_indices.size());
    command.indexCount = static_cast<uint32_t>(mesh.indices.size());
    // Mesh indices count from 0 within their own mesh, so the number of vertices already stored is
    // added: with 8 present, 0, 1, 2 become 8, 9, 10. It must be read before the loop below
    // appends.
    int base = static_cast<int>(_vertices.size());
    for (const UIVertex& vertex : mesh.vertices) {
        Vector3 world = localToWorld.MultiplyPoint3x4(vertex.position);
        Color color = vertex.color.ToColor();
        _vertices.push_back(
            {{world.x, world.y}, color.WithAlpha(color.a * alpha), {vertex.uv0.x, vertex.uv0.y}});
    }
    for (int index : mesh.indices)
        _indices.push_back(base + index);
    _commands.push_back(command);
}

void UIDrawList::AddText(const Text& text, const Rect& box, float scale, float alpha,
                         const std::optional<Rect>& clip) {
    if (text.GetText().empty() || alpha <= 0) return;
    UIDrawCommand command;
    command.kind = UIDrawCommand::Kind::Text;
    command.canvas = _canvas;
    command.source = &text;
    command.clip = clip;
    Color color = text.GetColor() * text.Tint();
    command.text = {text.GetText(),
                    text.Font(),
                    static_cast<float>(text.FontSize()) * scale,
                    color.WithAlpha(color.a * alpha),
                    text.Alignment(),
                    text.HorizontalOverflow() == HorizontalWrapMode::Wrap,
                    box};
    _commands.push_back(command);
}

const UIDrawCommand* UIDrawList::Find(const Graphic& graphic) const {
    for (const UIDrawCommand& command : _commands)
        if (command.source == &graphic) return &command;
    return nullptr;
}

} // namespace pr
