#pragma once

#include "platform/render/IRenderer.h"

#include <memory>
#include <string>

namespace pr {

/// The SDL2 renderer: a resizable window, or a software surface that needs no display (tests,
/// headless runs, screenshots). Create through `OpenWindow` or `CreateOffscreen`.
class SdlRenderer final : public IRenderer {
public:
    /// The window's first size and title; portrait like a phone.
    struct WindowOptions {
        int width = 540;
        int height = 960;
        std::string title = "pinropes";
        bool resizable = true;
        bool vsync = true;
    };

    /// Null (and logged) when no window can be opened, e.g. without a display.
    static std::unique_ptr<SdlRenderer> OpenWindow(const WindowOptions& options);
    static std::unique_ptr<SdlRenderer> OpenWindow() { return OpenWindow(WindowOptions{}); }
    /// Null (and logged) only when the size is not positive or memory runs out.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    bool IsOffscreen() const override;
    void BeginFrame(const Color& background) override;
    void EndFrame() override;
    void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                       TextureId texture = {}) override;
    void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) override;
    bool RegisterFont(std::string_view name, const std::filesystem::path& file) override;
    TextureId RegisterTexture(std::string_view name, const Image& image) override;
    void RegisterTextureSource(std::string_view name, std::function<Image()> make) override;
    TextureId FindTexture(std::string_view name) const override;
    Vector2 TextureSize(TextureId texture) const override;
    void SetClipRect(const std::optional<Rect>& clip) override;
    Image Capture() override;
    bool BeginPicture(int id) override;
    void EndPicture() override;
    bool DrawPicture(int id) override;
    void DropPicture(int id) override;

    /// How many pictures are kept now.
    size_t KeptPictureCount() const;
    /// Whether draws that repeat are made once into pictures and laid over later frames (on by
    /// default offscreen; within a few steps of 255 of filling their triangles again). Off, every
    /// draw is SDL's own fill, pixel for pixel.
    void SetKeepsRepeatedShapes(bool keeps);
    /// How many repeated draws are kept as pictures now.
    size_t RepeatedShapeCount() const;
    /// Which SDL renderer draws: "software" offscreen, else the window's driver (e.g. "opengl").
    std::string DriverName() const;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    void Setup();

    std::unique_ptr<Impl> _impl;
};

} // namespace pr
