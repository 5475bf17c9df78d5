/*
 * Keeps a copy of what a canvas drew and compares later commands with it field by field. Take
 * stores the commands and unrolls their triangles into one shared corner list, in which each
 * command owns a stretch. SameAs must be asked before the next Take, which overwrites the old
 * frame.
 */
#include "platform/ui/CanvasSnapshot.h"

namespace pr {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
    // The comparison is exact, without tolerance: the smallest move counts as a change, and a NaN
    // never matches.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Both are present or both absent here, so an absent clip matches an absent one.
    return !a || SameRect(*a, *b);
}

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameCorner(const UIDrawVertex& a, const UIDrawVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y;
}

} // namespace

bool CanvasSnapshot::Same(const Command& kept, const UIDrawList& list, const UIDrawCommand& command) const {
    if (kept.kind != command.kind || !SameClip(kept.clip, command.clip)) return false;
    if (command.kind == UIDrawCommand::Kind::Text) {
        const UITextDraw& text = command.text;
        return kept.text == text.text && kept.font == text.font && kept.fontSize == text.fontSize &&
               SameColor(kept.color, text.color) && kept.alignment == text.alignment &&
               kept.wrap == text.wrap && SameRect(kept.box, text.box);
    }
    // Equal counts also keep the loop below inside this command's stretch of corners.
    if (kept.texture != command.texture || kept.cornerCount != command.indexCount) return false;
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    // Corners are compared through the indices, so a mesh whose vertices moved from 0..3 to 40..43
    // in the list still matches if their contents are equal.
    for (size_t i = 0; i < command.indexCount; ++i)
        if (!SameCorner(_corners[kept.firstCorner + i], vertices[indices[command.firstIndex + i]]))
            return false;
    return true;
}

bool CanvasSnapshot::SameAs(size_t index, const UIDrawList& list, const UIDrawCommand& command) const {
    // Entries from the count onwards may be left over from a longer frame and must not be read.
    return index < _count && Same(_commands[index], list, command);
}

void CanvasSnapshot::Take(const UIDrawList& list, size_t first, size_t last) {
    _count = last - first;
    // The list only grows; shrinking it would free strings whose memory later frames can reuse.
    if (_commands.size() < _count) _commands.resize(_count);
    _corners.clear();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (size_t i = 0; i < _count; ++i) {
        const UIDrawCommand& command = list.Commands()[first + i];
        Command& kept = _commands[i];
        kept.kind = command.kind;
        kept.clip = command.clip;
        kept.texture.assign(command.texture);
        kept.firstCorner = _corners.size();
        // Texts get an empty stretch, as they are compared by the fields below.
        kept.cornerCount = command.kind == UIDrawCommand::Kind::Mesh ? command.indexCount : 0;
        for (size_t k = 0; k < kept.cornerCount; ++k)
            _corners.push_back(vertices[indices[command.firstIndex + k]]);
        const UITextDraw& text = command.text;
        kept.text.assign(text.text);
        kept.font.assign(text.font);
        kept.fontSize = text.fontSize;
        kept.color = text.color;
        kept.alignment = text.alignment;
        kept.wrap = text.wrap;
        kept.box = text.box;
    }
}

} // namespace pr
