/*
 * Stores span pictures by id and lays them back over a frame; keeping creates an entry on first
 * use, while laying over only looks one up.
 */
#include "platform/render/KeptPictures.h"

namespace pr {

void KeptPictures::Keep(int id, const uint32_t* pixels, int width, int height, int pitch) {
    _pictures[id].Take(pixels, width, height, pitch);
}

bool KeptPictures::LayOver(int id, uint32_t* target, int pitch) const {
    auto found = _pictures.find(id);
    if (found == _pictures.end()) return false;
    const SpanImage& picture = found->second;
    found->second.LayOver(target, pitch, 0, 0, PixelBox{0, 0, picture.Width(), picture.Height()});
    return true;
}

} // namespace pr
