#pragma once

#include "platform/render/Image.h"

namespace pr {

class IRenderer;

/// Small generated images every renderer offers as textures, so sprites work without files.
namespace BuiltinImages {
/// "white": one white pixel, for tinted quads.
Image White();
/// "circle": a white disc with a one-pixel soft edge, `size` pixels across.
Image Circle(int size);
/// "soft_circle": white with alpha falling smoothly from the centre to the edge (glows, shadows).
Image SoftCircle(int size);
/// Registers the images above under their names on `renderer`.
void RegisterAll(IRenderer& renderer);
} // namespace BuiltinImages

} // namespace pr
