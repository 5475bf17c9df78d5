#pragma once

#include "platform/render/SpanImage.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace pr {

/// Pictures of parts of a frame kept apart from it (an interface canvas that draws the same as
/// last frame), laid over later frames instead of being drawn again. Each is a surface-sized
/// `SpanImage`: premultiplied pixels in runs, laid over with the premultiplied "over".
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
    std::map<int, SpanImage> _pictures;
};

} // namespace pr
