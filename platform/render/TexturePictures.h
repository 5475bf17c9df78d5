#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace pr {

/// Kept pictures for an accelerated renderer: each is a render-target texture the size of the
/// window, drawn on while transparent (which leaves premultiplied colour) and laid over the frame
/// with the premultiplied "over" blend, so the interface a canvas drew last frame costs a few
/// textured copies instead of its triangles again. Only the parts drawn on are copied (a software
/// OpenGL such as llvmpipe pays for every pixel a copy covers). Borrows the renderer, which must
/// outlive it.
class TexturePictures {
public:
    explicit TexturePictures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TexturePictures() { Clear(); }
    TexturePictures(const TexturePictures&) = delete;
    TexturePictures& operator=(const TexturePictures&) = delete;

    /// Makes the picture `id` (of `width` x `height` pixels) the transparent target of what is
    /// drawn next; false, with `error` set, when the renderer cannot.
    bool Begin(int id, int width, int height, std::string& error);
    /// Notes that the picture being drawn is drawn on inside `area` (window pixels, rows from the top).
    void Touch(const SDL_Rect& area);
    /// Back to drawing on the window, and lays the picture just drawn over it.
    void End(int id);
    /// Lays the picture kept as `id` over the window; false when none of this size is kept.
    bool LayOver(int id, int width, int height);
    void Drop(int id);
    void Clear();
    size_t Count() const { return _pictures.size(); }

private:
    /// Parts drawn on are kept as at most this many rectangles; more are merged.
    static constexpr size_t kMostParts = 6;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::vector<SDL_Rect> parts;
    };

    SDL_Renderer* _renderer;
    std::map<int, Picture> _pictures;
    Picture* _drawing = nullptr;
};

} // namespace pr
