/*
 * Draws triangles, text and kept pictures through SDL, either into a window or onto an offscreen
 * ARGB surface. Coordinates come in with the origin at the lower left and are flipped to SDL's
 * top-down rows just before drawing. Offscreen, triangles pass through a frame cache that calls
 * back into Impl to draw, save or restore, and then through an atlas of repeated shapes; code that
 * touches the surface's memory directly must flush SDL's queued commands first. In a window,
 * triangles go straight to SDL, and pictures are kept as textures if the driver is accelerated.
 * Calls belong between BeginFrame and EndFrame, and the clip, the pending clear and the picture
 * being recorded are state that every drawing path shares.
 */
#include "platform/render/SdlRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/BuiltinImages.h"
#include "platform/render/FramePrefixCache.h"
#include "platform/render/KeptPictures.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/ShapeAtlas.h"
#include "platform/render/SpanImage.h"
#include "platform/render/TexturePictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace pr {
namespace {

const std::filesystem::path kFontDir = "/usr/share/fonts/truetype/dejavu";

SDL_Color ToSdl(const Color& c) { return SDL_Color{c.RByte(), c.GByte(), c.BByte(), c.AByte()}; }

// A pixel rectangle from a lower-left rectangle: rows count from the top in SDL.
SDL_Rect ToSdlRect(const Rect& r, int height) {
    // Edges are rounded rather than the size, so rectangles that share an edge meet without a gap
    // or overlap. With a height of 100, the rectangle (10.4, 20, 5.2, 30) gets columns 10 to 16
    // and rows 50 to 80, that is 6 by 30 pixels.
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
    int y0 = static_cast<int>(std::lround(height - (r.y + r.height))),
        y1 = static_cast<int>(std::lround(height - r.y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Centres unless one of the flags is set. A size of 40 in a box of 100 starting at 10 gives 10 +
// 60 * 0.5 = 40. Content larger than the box gives a negative offset and sticks out equally on
// both sides.
float AlignedStart(float boxStart, float boxSize, float size, bool atStart, bool atEnd) {
    if (atStart) return boxStart;
    if (atEnd) return boxStart + boxSize - size;
    return boxStart + (boxSize - size) * 0.5f;
}

} // namespace

// SDL handles and the state of the frame under way. It is also the cache's target: DrawNow,
// SavePicture and RestorePicture are the cache's way back to the surface.
struct SdlRenderer::Impl final : FramePrefixCache::Target {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ownsVideo = false;
    int width = 0;
    int height = 0;
    std::unique_ptr<SdlTextCache> text;
    // Runs parallel to `textureSizes`, both indexed by TextureId::value. Slots are replaced in
    // place and not removed, so an id that was handed out keeps its meaning.
    std::vector<SDL_Texture*> textures;
    std::vector<Vector2> textureSizes;
    std::map<std::string, int, std::less<>> textureNames;
    // The current draw's vertices in SDL form. IsOpaque and Geometry read them from here rather
    // than from a parameter, so it must be filled before either is called.
    std::vector<SDL_Vertex> scratch;
    std::set<std::string, std::less<>> reported;
    /// The clip rectangle as last set (lower-left pixels), kept with each draw for the cache.
    std::optional<Rect> clip;
    /// Only the offscreen surface, whose pixels are at hand, keeps pictures to reuse.
    std::unique_ptr<FramePrefixCache> cache;
    std::vector<uint8_t> picture;
    /// Textures named but not made until first looked up.
    std::map<std::string, std::function<Image()>, std::less<>> sources;
    /// Offscreen, the clear of a frame waits for its first draw: a kept picture of the whole
    /// frame put back makes it needless.
    bool clearPending = false;
    Color background;
    /// Kept pictures (offscreen only): the surface-sized target they are drawn on, and the one
    /// being drawn (-1 for none).
    KeptPictures kept;
    SDL_Texture* layer = nullptr;
    int recording = -1;
    std::vector<uint32_t> layerPixels;
    /// Offscreen, draws the frames repeat are made once into pictures (`atlasPictures`, by the
    /// atlas's ids) on the `stencil` target and laid over later frames.
    std::unique_ptr<ShapeAtlas> atlas;
    std::unordered_map<int, SpanImage> atlasPictures;
    SDL_Texture* stencil = nullptr;
    std::vector<uint32_t> stencilPixels;
    /// The clip rectangle SDL draws with now (a cached draw brings its own).
    std::optional<Rect> appliedClip;
    /// Whether SDL's software rasteriser fills the triangles (offscreen, or a window without
    /// an accelerated renderer).
    bool softwareFill = true;
    /// In a window with an accelerated renderer, kept pictures are textures.
    std::unique_ptr<TexturePictures> gpuPictures;

    // Textures go before the renderer that owns them, and the renderer before the surface or
    // window it draws on. The text cache and the window pictures are released first, while the
    // renderer still exists. Each handle may be null, because a creation that fails halfway also
    // ends here.
    ~Impl() override {
        text.reset();
        gpuPictures.reset();
        for (SDL_Texture* t : textures)
            if (t != nullptr) SDL_DestroyTexture(t);
        if (layer != nullptr) SDL_DestroyTexture(layer);
        if (stencil != nullptr) SDL_DestroyTexture(stencil);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void ReportOnce(const std::string& what) {
        // The whole message is the key, so the same failure in each frame is logged once, while a
        // different SDL error text is logged again.
        if (reported.insert(what).second) Log::Error(what);
    }

    bool IsOpaque(std::span<const int> indices, size_t first) const {
        for (size_t k = first; k < first + 3 && k < indices.size(); ++k) {
            int index = indices[k];
            // A bad index counts as not opaque, which also keeps `scratch` from being read outside
            // its bounds.
            if (index < 0 || static_cast<size_t>(index) >= scratch.size() || scratch[index].color.a != 255)
                return false;
        }
        return true;
    }

    void Geometry(SDL_Texture* texture, std::span<const int> indices) {
        if (SDL_RenderGeometry(renderer, texture, scratch.data(), static_cast<int>(scratch.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0)
            ReportOnce(std::string("Cannot draw triangles: ") + SDL_GetError());
    }

    void Untextured(bool opaque, std::span<const int> indices) {
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Geometry(nullptr, indices);
        // Blending is the state the other drawing code expects, so it is put back after an opaque
        // run.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    void ApplyClip(const std::optional<Rect>& area) {
        // `clip` is what the caller asked for; `appliedClip` is what SDL has now. They differ
        // while a cached draw brings its own, and code that lays pixels by hand must follow the
        // applied one.
        appliedClip = area;
        if (!area) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        SDL_Rect r = ToSdlRect(*area, height);
        SDL_RenderSetClipRect(renderer, &r);
    }

    void EnsureCleared() {
        // While a picture is recorded, the render target is not the frame, so the clear stays
        // pending instead of wiping the picture. SDL clears the whole target whatever the clip, so
        // doing it late, after a clip was set, gives the same result.
        if (!clearPending || recording >= 0) return;
        clearPending = false;
        SDL_Color c = ToSdl(background);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }

    /// Lays a kept picture over the surface; false when none is kept as `id`.
    bool LayOver(int id) {
        if (!kept.Has(id)) return false;
        EnsureCleared();
        // SDL queues its commands, so they are carried out before the pixels are written by hand;
        // otherwise earlier draws would land on top of the picture. The pitch is in bytes: a row
        // of 3200 bytes is 800 pixels.
        SDL_RenderFlush(renderer);
        return kept.LayOver(id, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    }

    void DrawNow(const FramePrefixCache::Draw& draw) override {
        // The cache may draw later than the call that supplied the triangles, when the clip has
        // already changed. The draw's own clip is applied for its duration and the current one put
        // back, with SDL left alone when the two are equal.
        const bool otherClip =
            draw.clip.has_value() != clip.has_value() ||
            (clip && !(draw.clip->x == clip->x && draw.clip->y == clip->y &&
                       draw.clip->width == clip->width && draw.clip->height == clip->height));
        if (otherClip) ApplyClip(draw.clip);
        DrawConverted(draw.vertices, draw.indices, draw.texture);
        if (otherClip) ApplyClip(clip);
    }

    void SavePicture() override {
        // Without the flush, queued draws would be absent from the saved bytes. Whole rows are
        // copied by pitch, including any padding, so RestorePicture can write them back unchanged.
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        picture.assign(pixels,
                       pixels + static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h));
    }

    void RestorePicture() override {
        // Every pixel is about to be overwritten, so the clear is cancelled; done later, it would
        // erase the restored picture. The flush that follows keeps older queued draws from landing
        // on top of it.
        clearPending = false;
        SDL_RenderFlush(renderer);
        std::copy(picture.begin(), picture.end(), static_cast<uint8_t*>(surface->pixels));
    }

    void DrawConverted(std::span<const Vertex2D> vertices, std::span<const int> indices, TextureId texture);
    void DrawScratch(SDL_Texture* texture, std::span<const int> indices);
    /// Notes where the picture being drawn is drawn on, within the clip.
    void TouchPicture(SDL_Rect area) {
        if (appliedClip) {
            const SDL_Rect clipArea = ToSdlRect(*appliedClip, height);
            // A draw wholly outside the clip leaves no pixels, so it does not widen the picture's
            // touched area.
            if (!SDL_IntersectRect(&clipArea, &area, &area)) return;
        }
        gpuPictures->Touch(area);
    }
    bool DrawFromAtlas(SDL_Texture* texture, int textureId, std::span<const int> indices);
    bool MakeAtlasPicture(const ShapeAtlas::Lookup& lookup, SDL_Texture* texture,
                          std::span<const int> indices);
    void DropAtlasPictures(const std::vector<int>& ids) {
        for (int id : ids)
            atlasPictures.erase(id);
    }

    void RefreshSize() {
        // A window's output size is asked for again because it can change with a resize and can
        // differ from the size the window was created with. An offscreen surface keeps its
        // creation size.
        if (window != nullptr) SDL_GetRendererOutputSize(renderer, &width, &height);
    }
};

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const WindowOptions& options) {
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // Set as soon as the subsystem has started, so the early returns below also shut it down
    // through Impl's destructor.
    impl->ownsVideo = true;
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window == nullptr) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
    // Falls back to software drawing when no accelerated renderer can be made. Setup then sees the
    // driver's name, and such a window keeps no pictures, having neither texture pictures nor a
    // cache.
    if (impl->renderer == nullptr)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (impl->renderer == nullptr) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(std::move(impl)));
    result->Setup();
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("An offscreen surface needs a positive size, not " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Four bytes per pixel in this format let the picture code treat the surface as an array of
    // uint32_t values.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface != nullptr) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->renderer == nullptr) {
        Log::Error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->width = width;
    impl->height = height;
    // The cache is given this Impl as its target. Moving the unique_ptr later leaves the object at
    // its address, so the cache's target stays valid.
    impl->cache = std::make_unique<FramePrefixCache>(*impl);
    impl->atlas = std::make_unique<ShapeAtlas>();
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(std::move(impl)));
    result->Setup();
    return result;
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Setup() {
    // Set before textures are made, because SDL takes the scale quality from the hint when it
    // creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(_impl->renderer, SDL_BLENDMODE_BLEND);
    _impl->RefreshSize();
    _impl->softwareFill = DriverName() == "software";
    if (_impl->window != nullptr && !_impl->softwareFill)
        _impl->gpuPictures = std::make_unique<TexturePictures>(_impl->renderer);
    // Must exist before the fonts are registered, since RegisterFont passes them on to it.
    _impl->text = std::make_unique<SdlTextCache>(_impl->renderer);
    RegisterFont("DejaVuSans", kFontDir / "DejaVuSans.ttf");
    RegisterFont("DejaVuSans-Bold", kFontDir / "DejaVuSans-Bold.ttf");
    BuiltinImages::RegisterAll(*this);
}

int SdlRenderer::Width() const { return _impl->width; }
int SdlRenderer::Height() const { return _impl->height; }
bool SdlRenderer::IsOffscreen() const { return _impl->window == nullptr; }

void SdlRenderer::BeginFrame(const Color& background) {
    _impl->RefreshSize();
    // The last frame's clip is dropped in both forms, so a caller that left one set does not cut
    // off this frame.
    _impl->clip.reset();
    _impl->ApplyClip(std::nullopt);
    _impl->background = background;
    _impl->clearPending = true;
    // Without a cache nothing can restore a whole frame, so the clear is done at once instead of
    // waiting for the first draw.
    if (!_impl->cache) _impl->EnsureCleared();
    if (_impl->cache) _impl->cache->BeginFrame(background, _impl->width, _impl->height);
}

void SdlRenderer::EndFrame() {
    // A picture left open is finished first, which brings the render target back to the frame
    // before anything is completed or presented.
    if (_impl->recording >= 0) EndPicture();
    if (_impl->cache) _impl->cache->EndFrame();
    // Comes after the cache, whose restored picture would make the clear needless. If it is still
    // pending, nothing was drawn and the frame is plain background.
    _impl->EnsureCleared();
    // The atlas returns the ids it gave up, and their pictures are erased with them so that the
    // two stay in step.
    if (_impl->atlas) _impl->DropAtlasPictures(_impl->atlas->EndFrame());
    if (_impl->window != nullptr)
        SDL_RenderPresent(_impl->renderer);
    else
        SDL_RenderFlush(_impl->renderer);
    _impl->text->EndFrame();
}

void SdlRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                                TextureId texture) {
    if (vertices.empty() || indices.empty()) return;
    // Draws made while recording belong to the picture and not to the frame's sequence, so they
    // bypass the cache. The clip travels with a cached draw because it may be carried out later.
    if (_impl->cache && _impl->recording < 0)
        _impl->cache->Triangles({vertices, indices, texture, _impl->clip});
    else
        _impl->DrawConverted(vertices, indices, texture);
}

void SdlRenderer::Impl::DrawConverted(std::span<const Vertex2D> vertices, std::span<const int> indices,
                                      TextureId texture) {
    EnsureCleared();
    auto& out = scratch;
    out.resize(vertices.size());
    float surfaceHeight = static_cast<float>(height);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex2D& v = vertices[i];
        // Only the position is flipped: on a surface 600 high, y = 100 becomes 500. Texture
        // coordinates already count from the top of the image.
        out[i] = SDL_Vertex{{v.position.x, surfaceHeight - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* sdlTexture = nullptr;
    // An id out of range leaves the texture null, and the triangles are drawn in their plain
    // vertex colours.
    if (texture.IsValid() && static_cast<size_t>(texture.value) < textures.size())
        sdlTexture = textures[texture.value];
    // Atlas pictures are written directly into the surface, so they cannot be used while a picture
    // is recorded on another target.
    if (atlas && recording < 0 && DrawFromAtlas(sdlTexture, sdlTexture ? texture.value : -1, indices)) return;
    if (gpuPictures && recording >= 0) {
        const PixelBox bounds = ShapeAtlas::BoundsOf(scratch);
        TouchPicture({bounds.x, bounds.y, bounds.width, bounds.height});
    }
    DrawScratch(sdlTexture, indices);
}

void SdlRenderer::Impl::DrawScratch(SDL_Texture* texture, std::span<const int> indices) {
    // An accelerated renderer blends opaque triangles as cheaply as it writes them, and each run
    // would be a draw call of its own.
    if (texture != nullptr || !softwareFill) {
        Geometry(texture, indices);
        return;
    }
    // The software rasteriser blends a triangle through a scratch surface of its bounding box; an
    // opaque one covers what is there either way, so it is written straight. Runs keep the order.
    size_t runStart = 0;
    bool runOpaque = IsOpaque(indices, 0);
    // For opaque, opaque, translucent, opaque triangles the runs are indices 0 to 5, 6 to 8 and 9
    // to 11. The loop draws a run when the next kind begins, and the call after it draws the last
    // one, along with any incomplete triangle at the end.
    for (size_t i = 3; i + 2 < indices.size(); i += 3) {
        bool opaque = IsOpaque(indices, i);
        if (opaque == runOpaque) continue;
        Untextured(runOpaque, indices.subspan(runStart, i - runStart));
        runStart = i;
        runOpaque = opaque;
    }
    Untextured(runOpaque, indices.subspan(runStart));
}

bool SdlRenderer::Impl::DrawFromAtlas(SDL_Texture* texture, int textureId, std::span<const int> indices) {
    const ShapeAtlas::Lookup lookup = atlas->Find(scratch, indices, textureId, PixelBox{0, 0, width, height});
    // The atlas decides. Draw leaves the shape to the ordinary path, Make has its picture drawn
    // first and then laid down, and any other verdict uses the picture already held. False tells
    // the caller to draw the triangles itself.
    if (lookup.verdict == ShapeAtlas::Verdict::Draw) return false;
    if (lookup.verdict == ShapeAtlas::Verdict::Make && !MakeAtlasPicture(lookup, texture, indices))
        return false;
    auto picture = atlasPictures.find(lookup.id);
    if (picture == atlasPictures.end()) return false;
    SDL_Rect bounds{0, 0, width, height};
    if (appliedClip) {
        const SDL_Rect wanted = ToSdlRect(*appliedClip, height);
        // True although nothing was drawn: the clip lies outside the surface, so the ordinary path
        // would show nothing either.
        if (!SDL_IntersectRect(&wanted, &bounds, &bounds)) return true;
    }
    SDL_RenderFlush(renderer);
    picture->second.LayOver(static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, lookup.x, lookup.y,
                            PixelBox{bounds.x, bounds.y, bounds.w, bounds.h});
    return true;
}

bool SdlRenderer::Impl::MakeAtlasPicture(const ShapeAtlas::Lookup& lookup, SDL_Texture* texture,
                                         std::span<const int> indices) {
    constexpr int kStencilSide = ShapeAtlas::LargestSide + 2;
    // Created on first use at the largest size and then reused. Each shape clears and reads only
    // its own corner of it.
    if (stencil == nullptr)
        stencil = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kStencilSide, kStencilSide);
    if (stencil == nullptr || SDL_SetRenderTarget(renderer, stencil) != 0) {
        ReportOnce(std::string("Cannot keep repeated shapes: ") + SDL_GetError());
        return false;
    }
    // Drawn on a transparent stencil, the shape's pixels come out premultiplied, as a SpanImage holds them.
    const SDL_Rect area{0, 0, lookup.width, lookup.height};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    // With blending on, filling with a transparent colour would change nothing and the previous
    // shape would show through. Without it the zeros are written as they are.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const std::span<const SDL_Vertex> moved = atlas->Moved();
    // The atlas's own vertices replace those of the draw, while the indices stay the same. They
    // must go through `scratch`, where DrawScratch finds its vertices.
    scratch.assign(moved.begin(), moved.end());
    DrawScratch(texture, indices);
    stencilPixels.resize(static_cast<size_t>(lookup.width) * static_cast<size_t>(lookup.height));
    const bool read = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, stencilPixels.data(),
                                           lookup.width * 4) == 0;
    // The target and the clip are put back before the result of the read is looked at, so a
    // failure does not leave later draws going to the stencil.
    SDL_SetRenderTarget(renderer, nullptr);
    ApplyClip(appliedClip);
    if (!read) {
        ReportOnce(std::string("Cannot read a repeated shape: ") + SDL_GetError());
        return false;
    }
    atlasPictures[lookup.id].Take(stencilPixels.data(), lookup.width, lookup.height, lookup.width);
    return true;
}

void SdlRenderer::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style) {
    // Text is not among the draws the cache collects, so the triangles before it have to be
    // settled first to stay underneath.
    if (_impl->cache && _impl->recording < 0) _impl->cache->Interrupt();
    _impl->EnsureCleared();
    int wrapWidth = style.wrap ? static_cast<int>(box.width) : 0;
    const SdlTextCache::Text* text = _impl->text->Get(utf8, style, wrapWidth);
    if (text == nullptr || style.color.a <= 0) return;
    float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    float x = AlignedStart(box.x, box.width, w, style.alignH == TextAlignH::Left,
                           style.alignH == TextAlignH::Right);
    // Bottom is the start here because y still counts upwards; the flip happens in `dest`. Text 20
    // high at y = 100 on a surface of 600 gets its top at row 480.
    float y = AlignedStart(box.y, box.height, h, style.alignV == TextAlignV::Bottom,
                           style.alignV == TextAlignV::Top);
    SDL_Color c = ToSdl(style.color);
    // The texture keeps its tint between draws, so colour and alpha are set before each copy.
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    // Whole pixels keep the glyphs crisp.
    SDL_Rect dest{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(_impl->height - (y + h))),
                  text->width, text->height};
    if (_impl->gpuPictures && _impl->recording >= 0) _impl->TouchPicture(dest);
    SDL_RenderCopy(_impl->renderer, text->texture, nullptr, &dest);
}

Vector2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const SdlTextCache::Text* text = _impl->text->Get(utf8, style, static_cast<int>(wrapWidth));
    // With no text entry, an empty string still measures one line high, so layouts can reserve its
    // height. Text that could not be made measures zero.
    if (text == nullptr) return {0, static_cast<float>(utf8.empty() ? _impl->text->LineHeight(style) : 0)};
    return {static_cast<float>(text->width), static_cast<float>(text->height)};
}

bool SdlRenderer::RegisterFont(std::string_view name, const std::filesystem::path& file) {
    return _impl->text->RegisterFont(name, file);
}

TextureId SdlRenderer::RegisterTexture(std::string_view name, const Image& image) {
    if (image.IsEmpty()) {
        Log::Error("Texture \"" + std::string(name) + "\" has no pixels");
        return {};
    }
    // Draws and pictures kept from before may show the texture this replaces, or a plain colour
    // where a texture of this name was missing.
    if (_impl->cache) _impl->cache->Forget();
    _impl->kept.Clear();
    if (_impl->gpuPictures) _impl->gpuPictures->Clear();
    if (_impl->atlas) {
        _impl->atlas->Clear();
        _impl->atlasPictures.clear();
    }
    // A texture given directly overrides a waiting source of the same name, which would otherwise
    // replace it at the next lookup.
    _impl->sources.erase(std::string(name));
    SDL_Texture* texture = SDL_CreateTexture(_impl->renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (texture == nullptr) {
        Log::Error("Cannot create texture \"" + std::string(name) + "\": " + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, image.Bytes().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Vector2 size{static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    auto found = _impl->textureNames.find(name);
    if (found != _impl->textureNames.end()) {
        // The old texture is destroyed only once its successor exists, so a failed creation leaves
        // it in use. The slot is reused, and ids handed out earlier show the new image.
        SDL_DestroyTexture(_impl->textures[found->second]);
        _impl->textures[found->second] = texture;
        _impl->textureSizes[found->second] = size;
        return TextureId{found->second};
    }
    int id = static_cast<int>(_impl->textures.size());
    _impl->textures.push_back(texture);
    _impl->textureSizes.push_back(size);
    _impl->textureNames.emplace(std::string(name), id);
    return TextureId{id};
}

void SdlRenderer::RegisterTextureSource(std::string_view name, std::function<Image()> make) {
    if (!make) return;
    // Only stores the function; FindTexture runs it on the first lookup. A texture already
    // registered under this name stays in place until then, and a later source replaces an earlier
    // one.
    _impl->sources.insert_or_assign(std::string(name), std::move(make));
}

TextureId SdlRenderer::FindTexture(std::string_view name) const {
    if (auto source = _impl->sources.find(name); source != _impl->sources.end()) {
        // Taken out first: a source that fails is logged by the registration and not tried again.
        std::function<Image()> make = std::move(source->second);
        _impl->sources.erase(source);
        // This lookup can change the renderer despite being const. Registering also discards kept
        // pictures and cached draws, so the first lookup of a source costs more than later ones.
        const_cast<SdlRenderer*>(this)->RegisterTexture(name, make());
    }
    auto found = _impl->textureNames.find(name);
    return found != _impl->textureNames.end() ? TextureId{found->second} : TextureId{};
}

Vector2 SdlRenderer::TextureSize(TextureId texture) const {
    if (!texture.IsValid() || static_cast<size_t>(texture.value) >= _impl->textureSizes.size()) return {};
    return _impl->textureSizes[texture.value];
}

void SdlRenderer::SetClipRect(const std::optional<Rect>& clip) {
    // Stored for cached draws and for code that returns from another target, then applied at once
    // for text and other direct drawing.
    _impl->clip = clip;
    _impl->ApplyClip(clip);
}

Image SdlRenderer::Capture() {
    // Draws held by the cache and a pending clear are settled first, so that the pixels read match
    // what has been asked for so far.
    if (_impl->cache) _impl->cache->Interrupt();
    _impl->EnsureCleared();
    Image image(_impl->width, _impl->height);
    if (image.IsEmpty()) return image;
    if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                             _impl->width * 4) != 0)
        _impl->ReportOnce(std::string("Cannot read the drawn pixels: ") + SDL_GetError());
    return image;
}

bool SdlRenderer::BeginPicture(int id) {
    // Pictures do not nest. False means that nothing is being recorded for this id, so the
    // caller's next draws go wherever they went before.
    if (_impl->recording >= 0) return false;
    if (_impl->gpuPictures) {
        std::string error;
        // Must come before `recording` is set, because EnsureCleared does nothing during a
        // recording.
        _impl->EnsureCleared();
        if (!_impl->gpuPictures->Begin(id, _impl->width, _impl->height, error)) {
            _impl->ReportOnce("Cannot keep pictures: " + error);
            return false;
        }
        _impl->recording = id;
        _impl->ApplyClip(_impl->clip);
        return true;
    }
    if (!_impl->cache) return false;
    if (_impl->layer == nullptr)
        _impl->layer = SDL_CreateTexture(_impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         _impl->width, _impl->height);
    if (_impl->layer == nullptr || SDL_SetRenderTarget(_impl->renderer, _impl->layer) != 0) {
        _impl->ReportOnce(std::string("Cannot keep pictures: ") + SDL_GetError());
        return false;
    }
    // What the frame drew so far is brought up to date before the picture goes over it.
    _impl->cache->Interrupt();
    _impl->recording = id;
    SDL_SetRenderDrawColor(_impl->renderer, 0, 0, 0, 0);
    SDL_RenderClear(_impl->renderer);
    _impl->ApplyClip(_impl->clip);
    return true;
}

void SdlRenderer::EndPicture() {
    if (_impl->recording < 0) return;
    const int id = _impl->recording;
    if (_impl->gpuPictures) {
        _impl->recording = -1;
        _impl->gpuPictures->End(id);
        _impl->ApplyClip(_impl->clip);
        return;
    }
    _impl->layerPixels.resize(static_cast<size_t>(_impl->width) * static_cast<size_t>(_impl->height));
    // Reads the layer while it is still the render target; after the switch below, the same call
    // would read the frame.
    const bool read = SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           _impl->layerPixels.data(), _impl->width * 4) == 0;
    SDL_SetRenderTarget(_impl->renderer, nullptr);
    // Reset before LayOver, whose EnsureCleared would otherwise skip the frame's clear.
    _impl->recording = -1;
    _impl->ApplyClip(_impl->clip);
    if (!read) {
        _impl->ReportOnce(std::string("Cannot read a kept picture: ") + SDL_GetError());
        return;
    }
    _impl->kept.Keep(id, _impl->layerPixels.data(), _impl->width, _impl->height, _impl->width);
    // The recorded draws went only to the layer, so the new picture is laid over the frame now to
    // appear in it as well.
    _impl->LayOver(id);
}

bool SdlRenderer::DrawPicture(int id) {
    // False tells the caller that no picture was laid down and that it has to draw the content
    // itself.
    if (_impl->recording >= 0) return false;
    if (_impl->gpuPictures) {
        _impl->EnsureCleared();
        return _impl->gpuPictures->LayOver(id, _impl->width, _impl->height);
    }
    if (!_impl->cache) return false;
    _impl->cache->Interrupt();
    return _impl->LayOver(id);
}

void SdlRenderer::DropPicture(int id) {
    _impl->kept.Drop(id);
    if (_impl->gpuPictures) _impl->gpuPictures->Drop(id);
}

size_t SdlRenderer::KeptPictureCount() const {
    return _impl->gpuPictures ? _impl->gpuPictures->Count() : _impl->kept.Count();
}

void SdlRenderer::SetKeepsRepeatedShapes(bool keeps) {
    if (!keeps) {
        _impl->atlas.reset();
        _impl->atlasPictures.clear();
    } else if (!_impl->atlas && IsOffscreen()) {
        _impl->atlas = std::make_unique<ShapeAtlas>();
    }
}

size_t SdlRenderer::RepeatedShapeCount() const { return _impl->atlasPictures.size(); }

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    // A failed query gives a name other than "software", so Setup then treats the renderer as
    // accelerated.
    if (SDL_GetRendererInfo(_impl->renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

} // namespace pr
