/*
 * Fills, reads and writes a tightly packed RGBA byte buffer, and moves it to and from files
 * through SDL surfaces. Pixel access checks the bounds before it computes an offset, so
 * coordinates outside the image do not reach the buffer. Loading and saving both use SDL's RGBA32
 * layout, which matches the buffer byte for byte. File errors are logged and reported through the
 * return value.
 */
#include "platform/render/Image.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace pr {

// Negative sizes become 0. The byte count is computed from the clamped members, so it relies on
// both sizes being declared before the buffer.
Image::Image(int width, int height, Color fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0),
      _bytes(static_cast<size_t>(_width) * _height * 4) {
    for (int row = 0; row < _height; ++row)
        for (int x = 0; x < _width; ++x)
            SetPixel(x, row, fill);
}

Color Image::GetPixel(int x, int row) const {
    if (!Contains(x, row)) return Color::Clear();
    // In an image 10 pixels wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &_bytes[Offset(x, row)];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int row, Color color) {
    if (!Contains(x, row)) return;
    uint8_t* p = &_bytes[Offset(x, row)];
    p[0] = color.RByte();
    p[1] = color.GByte();
    p[2] = color.BByte();
    p[3] = color.AByte();
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (IsEmpty()) {
        Log::Error("Cannot save an empty image to " + path.string());
        return false;
    }
    // The surface borrows our bytes; SDL_PIXELFORMAT_RGBA32 is R, G, B, A in memory order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(_bytes.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot wrap an image for saving: ") + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) Log::Error("Cannot save " + path.string() + ": " + IMG_GetError());
    // This frees the surface's header only; the pixels still belong to the image.
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        Log::Error("Cannot read image " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // A file may decode to a palette or to 24 bits, so it is converted before its bytes are
    // copied.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error("Cannot convert image " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad a row: the source advances by the pitch, the image by
    // exactly four bytes per pixel.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(source + static_cast<size_t>(row) * rgba->pitch, rgba->w * 4,
                    image._bytes.begin() + static_cast<std::ptrdiff_t>(image.Offset(0, row)));
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace pr
