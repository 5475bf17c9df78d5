/*
 * Builds white images pixel by pixel, with the shape held in alpha alone, and registers them by
 * name on a renderer.
 */
#include "platform/render/BuiltinImages.h"

#include "platform/render/IRenderer.h"

#include <cmath>

namespace pr::BuiltinImages {
namespace {

template <typename AlphaOfDistance> Image Radial(int size, AlphaOfDistance alphaAt) {
    Image image(size, size);
    float radius = size * 0.5f;
    for (int row = 0; row < size; ++row) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres: at size 4 the radius is 2 and columns sit at -1.5,
            // -0.5, 0.5 and 1.5, so the picture is symmetric.
            float dx = x + 0.5f - radius, dy = row + 0.5f - radius;
            image.SetPixel(x, row, Color::White().WithAlpha(alphaAt(std::sqrt(dx * dx + dy * dy), radius)));
        }
    }
    return image;
}

} // namespace

Image White() { return Image(1, 1, Color::White()); }

Image Circle(int size) {
    return Radial(size, [](float d, float r) { return Mathf::Clamp01(r - d + 0.5f); });
}

Image SoftCircle(int size) {
    return Radial(size, [](float d, float r) {
        // The corners lie farther out than `r`, where 1 - d / r is negative; the clamp keeps them
        // fully transparent.
        float t = Mathf::Clamp01(1.0f - d / r);
        return t * t * (3.0f - 2.0f * t);
    });
}

void RegisterAll(IRenderer& renderer) {
    renderer.RegisterTexture("white", White());
    renderer.RegisterTexture("circle", Circle(128));
    renderer.RegisterTexture("soft_circle", SoftCircle(128));
}

} // namespace pr::BuiltinImages
