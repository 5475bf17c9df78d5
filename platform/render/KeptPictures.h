#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace pr {

/// Pictures of parts of a frame kept apart from it (an interface canvas that draws the same as
/// last frame), laid over later frames instead of being drawn again. A picture is held as
/// premultiplied ARGB pixels, which is what blending its draws onto a transparent surface gives,
/// row by row in runs of opaque pixels, copied, and of translucent ones, blended (clear runs are
/// left out); laying it over a frame is the
/// premultiplied "over", the same (to rounding) as blending each of its draws onto that frame.
class KeptPictures {
public:
    /// Keeps the visible part of a surface-sized picture (`width` x `height` pixels, rows from the
    /// top, `pitch` pixels apart) as `id`, replacing what was kept as `id`.
    void Keep(int id, const uint32_t* pixels, int width, int height, int pitch);
    /// Lays the picture kept as `id` over `target` (the same size, rows `pitch` pixels apart);
    /// false when none is kept.
    bool LayOver(int id, uint32_t* target, int pitch) const;
    bool Has(int id) const { return _pictures.count(id) != 0; }
    size_t Count() const { return _pictures.size(); }
    void Drop(int id) { _pictures.erase(id); }
    void Clear() { _pictures.clear(); }

private:
    /// Pixels of one row that are all opaque (copied) or blended; clear runs are left out.
    struct Span {
        int row, x, width;
        size_t first;
        bool opaque;
    };
    struct Picture {
        std::vector<Span> spans;
        std::vector<uint32_t> pixels;
    };
    std::map<int, Picture> _pictures;
};

} // namespace pr
