/*
 * Redirects drawing into kept off-screen textures and copies the result back to the window. Begin
 * points the renderer at a picture's texture, Touch collects the rectangles drawn on, and End
 * points it back at the window and lays the picture; on later frames LayOver alone repeats it.
 * Between Begin and End `_drawing` points into the map, which works because a std::map leaves its
 * elements in place when others are added or erased.
 */
#include "platform/render/TexturePictures.h"

#include <SDL.h>

namespace pr {
namespace {

/// Source colour as it is (already multiplied by its alpha), the target's kept by the rest.
SDL_BlendMode Premultiplied() {
    // The source factor is one because the colour already carries its alpha; scaling by alpha
    // again would darken soft edges. White at alpha 128 is stored as 128, so over 200 it gives 128
    // + 200 * 127 / 255, about 228.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The union of two rectangles.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result;
    SDL_UnionRect(&a, &b, &result);
    return result;
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

} // namespace

bool TexturePictures::Begin(int id, int width, int height, std::string& error) {
    Picture& picture = _pictures[id];
    if (picture.texture != nullptr && (picture.width != width || picture.height != height)) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    if (picture.texture == nullptr) {
        picture.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        picture.width = width;
        picture.height = height;
        if (picture.texture == nullptr || SDL_SetTextureBlendMode(picture.texture, Premultiplied()) != 0) {
            error = SDL_GetError();
            // The error is read first, and `picture` must not be used afterwards: Drop erases the
            // element it refers to.
            Drop(id);
            return false;
        }
    }
    if (SDL_SetRenderTarget(_renderer, picture.texture) != 0) {
        error = SDL_GetError();
        Drop(id);
        return false;
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // A reused texture was just cleared, so the parts of its previous drawing no longer hold
    // anything.
    picture.parts.clear();
    _drawing = &picture;
    return true;
}

void TexturePictures::Touch(const SDL_Rect& area) {
    if (_drawing == nullptr) return;
    // A copy from outside the texture would be cut and stretched back to the size asked for.
    const SDL_Rect bounds{0, 0, _drawing->width, _drawing->height};
    SDL_Rect merged;
    if (!SDL_IntersectRect(&area, &bounds, &merged)) return;
    std::vector<SDL_Rect>& parts = _drawing->parts;
    // Overlapping parts become one, so no pixel is laid over twice.
    for (size_t i = 0; i < parts.size();) {
        if (SDL_HasIntersection(&parts[i], &merged)) {
            merged = Union(parts[i], merged);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach parts already passed. With parts {10,0,10,10} and
            // {0,0,5,30}, the area {4,20,26,10} meets only the second, but their union {0,0,30,30}
            // covers the first.
            i = 0;
        } else {
            ++i;
        }
    }
    if (parts.size() < kMostParts) {
        parts.push_back(merged);
        return;
    }
    // Too many: joined to the part whose union grows least.
    size_t best = 0;
    long growth = -1;
    for (size_t i = 0; i < parts.size(); ++i) {
        const long g = Area(Union(parts[i], merged)) - Area(parts[i]);
        if (growth < 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    const SDL_Rect joined = Union(parts[best], merged);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best));
    // The union may overlap other parts, so it goes through the merging again. This ends there:
    // one part was just removed, leaving room below the limit.
    Touch(joined);
}

void TexturePictures::End(int id) {
    _drawing = nullptr;
    // The window must be the target again before LayOver, or the texture would be copied onto
    // itself.
    SDL_SetRenderTarget(_renderer, nullptr);
    auto found = _pictures.find(id);
    if (found != _pictures.end()) LayOver(id, found->second.width, found->second.height);
}

bool TexturePictures::LayOver(int id, int width, int height) {
    auto found = _pictures.find(id);
    if (found == _pictures.end()) return false;
    // Parts serve as both source and destination rectangles, so a picture of another size cannot
    // be laid without misplacing it.
    if (found->second.width != width || found->second.height != height) {
        Drop(id);
        return false;
    }
    // The whole picture: what it shows was clipped when it was drawn.
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(_renderer);
    SDL_RenderGetClipRect(_renderer, &clip);
    SDL_RenderSetClipRect(_renderer, nullptr);
    for (const SDL_Rect& part : found->second.parts)
        SDL_RenderCopy(_renderer, found->second.texture, &part, &part);
    // A disabled clip reads back as an empty rectangle, so it is restored as none rather than as
    // that rectangle.
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    return true;
}

void TexturePictures::Drop(int id) {
    auto found = _pictures.find(id);
    if (found == _pictures.end()) return;
    if (found->second.texture != nullptr) SDL_DestroyTexture(found->second.texture);
    if (_drawing == &found->second) _drawing = nullptr;
    _pictures.erase(found);
}

void TexturePictures::Clear() {
    for (auto& [id, picture] : _pictures)
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
    _pictures.clear();
    _drawing = nullptr;
}

} // namespace pr
