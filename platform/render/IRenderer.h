#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextStyle.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pr {

/// What the game draws with: coloured (optionally textured) triangles, texts and textures, in
/// screen pixels with the origin at the lower-left corner. Shapes are built on top by `Painter`.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Drawing surface size in pixels; a resizable window reports its current size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// True for the software surface that needs no display.
    virtual bool IsOffscreen() const = 0;

    /// Starts a frame: takes the current size, clears to `background`, removes the clip.
    virtual void BeginFrame(const Color& background) = 0;
    /// Ends a frame: shows it in a window; the offscreen surface keeps it for `Capture`.
    virtual void EndFrame() = 0;

    /// Triangles, three indices each, into `vertices`. Alpha blends over what is there.
    virtual void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                               TextureId texture = {}) = 0;

    /// Draws a text aligned inside `box`. An unknown font is logged once and draws nothing.
    virtual void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
    /// Size in pixels of a text as `DrawText` would draw it; `wrapWidth` 0 breaks only at '\n'.
    virtual Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) = 0;
    /// Makes a font file usable under `name`; false (and logged) when the file cannot be opened.
    virtual bool RegisterFont(std::string_view name, const std::filesystem::path& file) = 0;

    /// Adds or replaces the texture known as `name`.
    virtual TextureId RegisterTexture(std::string_view name, const Image& image) = 0;
    /// Makes `name` known now and its texture from `make` only when it is first looked up, so a
    /// start pays nothing for pictures no frame shows yet.
    virtual void RegisterTextureSource(std::string_view name, std::function<Image()> make) = 0;
    /// The texture registered as `name` (made now if it has a source), or an invalid id.
    virtual TextureId FindTexture(std::string_view name) const = 0;
    virtual Vector2 TextureSize(TextureId texture) const = 0;

    /// Limits drawing to `clip` (screen pixels, lower-left origin); none draws everywhere.
    virtual void SetClipRect(const std::optional<Rect>& clip) = 0;

    /// The pixels drawn so far in this frame (call before `EndFrame` in a window).
    virtual Image Capture() = 0;

    /// Kept pictures, for a part of the frame that often draws the same as last time (an
    /// interface canvas). What is drawn from `BeginPicture(id)` to `EndPicture()` goes into a
    /// picture of its own, which is then laid over the frame and kept as `id`; `DrawPicture(id)`
    /// lays the kept picture over the frame again without drawing it. A texture registered, or
    /// another size, drops every kept picture. False where the renderer keeps none: draw as usual.
    virtual bool BeginPicture(int id) = 0;
    virtual void EndPicture() = 0;
    virtual bool DrawPicture(int id) = 0;
    /// Forgets the picture kept as `id`, if any.
    virtual void DropPicture(int id) = 0;

    /// Loads an image file as the texture `name`; invalid (and logged) when it cannot.
    TextureId LoadTexture(std::string_view name, const std::filesystem::path& file) {
        std::optional<Image> image = Image::Load(file);
        return image ? RegisterTexture(name, *image) : TextureId{};
    }
    /// Writes what `Capture` returns as a PNG file.
    bool SavePng(const std::filesystem::path& file) { return Capture().SavePng(file); }
};

} // namespace pr
