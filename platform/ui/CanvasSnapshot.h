#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/UIDrawList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pr {

/// What one interface canvas drew in a frame, kept to tell which of its commands the next frame
/// draws the same: the same kind, texture, clip, triangles (corner by corner: place, colour,
/// texture coordinate) and texts (words, font, size, colour, alignment, wrap, box). Buffers are
/// reused, so a steady interface allocates nothing.
class CanvasSnapshot {
public:
    /// Whether `command` (of `list`) draws exactly what the `index`-th command taken drew.
    bool SameAs(size_t index, const UIDrawList& list, const UIDrawCommand& command) const;
    /// Keeps commands [first, last) of `list`.
    void Take(const UIDrawList& list, size_t first, size_t last);
    size_t Count() const { return _count; }

private:
    struct Command {
        UIDrawCommand::Kind kind;
        std::string texture;
        std::optional<Rect> clip;
        size_t firstCorner, cornerCount;
        std::string text, font;
        float fontSize;
        Color color;
        TextAnchor alignment;
        bool wrap;
        Rect box;
    };

    bool Same(const Command& kept, const UIDrawList& list, const UIDrawCommand& command) const;

    std::vector<Command> _commands;
    size_t _count = 0;
    /// The corners of every kept triangle, three a triangle.
    std::vector<UIDrawVertex> _corners;
};

} // namespace pr
