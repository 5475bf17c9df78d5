#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pr {

/// An RGBA image in memory, 8 bits per channel, rows stored from the top (as in image files).
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }

    /// Row 0 is the top row. Out-of-range reads give a clear colour; writes there are ignored.
    Color GetPixel(int x, int row) const;
    void SetPixel(int x, int row, Color color);
    /// Reads in screen terms: y counts pixel rows from the bottom, as game code sees the screen.
    Color GetPixelFromBottom(int x, int y) const { return GetPixel(x, _height - 1 - y); }

    /// The bytes R, G, B, A of each pixel, row by row from the top.
    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    std::vector<uint8_t>& MutableBytes() { return _bytes; }

    /// Writes a PNG file; false (and an error in the log) when it cannot.
    bool SavePng(const std::filesystem::path& path) const;
    /// Reads a PNG (or any format the image library knows); empty and logged when it cannot.
    static std::optional<Image> Load(const std::filesystem::path& path);

private:
    size_t Offset(int x, int row) const { return (static_cast<size_t>(row) * _width + x) * 4; }
    bool Contains(int x, int row) const { return x >= 0 && row >= 0 && x < _width && row < _height; }

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _bytes;
};

} // namespace pr
