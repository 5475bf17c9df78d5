#pragma once

#include "platform/render/SpanImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Vertex;

namespace pr {

/// Which draws of triangles a frame repeats (pins, slots and their shadows, panels and icons at
/// rest), so that each is made once into a small picture of its own and laid over later frames
/// instead of filling its many translucent triangles again. A draw is the same as one seen
/// before when its triangles, colours, texture and texture coordinates are, moved by whole
/// pixels. A draw becomes an entry once it has been seen in `FramesBeforeKept` frames in a row (a
/// rope that moves every frame, or still settles, never does); entries unused for `UnusedFrames`
/// frames are dropped. The pictures themselves
/// belong to the renderer, which keeps them by the entry's id.
class ShapeAtlas {
public:
    /// Draws with fewer triangles cost SDL less than a picture would save.
    static constexpr size_t FewestTriangles = 24;
    /// Draws wider or taller than this (in pixels) are drawn as usual.
    static constexpr int LargestSide = 512;
    static constexpr int64_t UnusedFrames = 120;
    static constexpr int FramesBeforeKept = 3;

    enum class Verdict {
        /// Draw the triangles as usual.
        Draw,
        /// Make the entry's picture from `Moved()` triangles, then lay it over.
        Make,
        /// Lay the entry's picture over the frame.
        Use,
    };
    struct Lookup {
        Verdict verdict = Verdict::Draw;
        int id = -1;
        /// Where the picture's top-left corner goes, in SDL pixels (rows from the top), and its size.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// The whole pixels that triangles with these corners can fill (SDL pixels, rows from the top).
    static PixelBox BoundsOf(std::span<const SDL_Vertex> vertices);

    /// What to do with one draw (SDL pixel positions, rows from the top; `texture` -1 for none).
    /// A draw whose picture would reach outside `surface` is drawn as usual: SDL fills triangles
    /// that the surface's edge cuts a little differently from whole ones.
    Lookup Find(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int texture,
                const PixelBox& surface);
    /// The triangles of the draw last found, moved so that the entry's corner is at (0, 0).
    std::span<const SDL_Vertex> Moved() const;
    /// Ends a frame: draws seen once that did not come back are forgotten, and entries unused for
    /// `UnusedFrames` frames are dropped. Returns the ids dropped (valid until the next call).
    const std::vector<int>& EndFrame();
    /// Forgets everything (a texture changed); the ids of all entries are in `Dropped()`.
    void Clear();
    const std::vector<int>& Dropped() const { return _dropped; }
    size_t EntryCount() const { return _entries.size(); }

private:
    struct Entry {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        int texture = -1;
        int id = -1;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };

    bool Matches(const Entry& entry, std::span<const int> indices, int texture) const;

    std::unordered_map<uint64_t, Entry> _entries;
    /// Draws seen but not kept yet, by key: the frame they were last seen in and in how many
    /// frames in a row.
    struct Sighting {
        int64_t frame;
        int frames;
    };
    std::unordered_map<uint64_t, Sighting> _seen;
    std::vector<SDL_Vertex> _moved;
    std::vector<int> _dropped;
    int64_t _frame = 0;
    int _nextId = 0;
};

} // namespace pr
