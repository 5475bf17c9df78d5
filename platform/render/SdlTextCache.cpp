/*
 * Turns styled strings into white SDL textures and keeps them in a hash map, so a text drawn again
 * costs only a lookup. Get hashes the text with the style parts that change its pixels, compares
 * the stored fields, and on a miss has the font opened at the needed size and the text rendered.
 * `_frame` stamps each use; EndFrame measures idle time against it and moves it on, so it has to
 * run once per frame. A pointer from Get leads into the entry and ends when that entry is rendered
 * again or dropped.
 */
#include "platform/render/SdlTextCache.h"

#include "platform/log/Log.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace pr {
namespace {

// Texts drawn every frame stay; once more than this many are kept, those unused for
// `kIdleFrames` frames go.
constexpr size_t kSoftLimit = 256;
constexpr uint64_t kIdleFrames = 120;

// Whole pixels, at least 1: sizes 15.6 and 16.2 both become 16 and share one font and one texture,
// and 0.2 becomes 1.
int PixelSize(const TextStyle& style) { return std::max(1, static_cast<int>(std::lround(style.size))); }

// The shifted seed makes the result depend on order, so swapping two values gives another key.
uint64_t Mix(uint64_t seed, uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

// Takes the rounded size and the clamped wrap width, the same values Matches compares. Two texts
// may still share a key, which Matches settles.
uint64_t KeyOf(std::string_view utf8, const TextStyle& style, int size, int wrapWidth) {
    uint64_t key = std::hash<std::string_view>{}(utf8);
    key = Mix(key, std::hash<std::string_view>{}(style.font));
    key = Mix(key, static_cast<uint64_t>(size));
    key = Mix(key, static_cast<uint64_t>(wrapWidth));
    return Mix(key, static_cast<uint64_t>(style.alignH));
}

int WrappedAlign(TextAlignH align) {
    switch (align) {
    case TextAlignH::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignH::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignH::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

// If this fails, RegisterFont refuses every font, so FontFor finds none and Get returns null.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
}

// The renderer must still exist here, since the textures belong to it. Fonts are closed before
// TTF_Quit, which only balances a TTF_Init that succeeded.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : _entries)
        Release(entry);
    for (auto& [name, file] : _fonts)
        for (auto& [size, font] : file.bySize)
            TTF_CloseFont(font);
    if (_ttfReady) TTF_Quit();
}

bool SdlTextCache::RegisterFont(std::string_view name, const std::filesystem::path& file) {
    if (!_ttfReady) return false;
    // Opened only to test the file; a failure leaves a font already registered under this name in
    // place. The sizes really used are opened later by FontFor.
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
    if (probe == nullptr) {
        Log::Error("Cannot open font " + file.string() + ": " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    auto found = _fonts.find(name);
    if (found != _fonts.end()) {
        // The map holds raw handles, so erasing it alone would leak them.
        for (auto& [size, font] : found->second.bySize)
            TTF_CloseFont(font);
        _fonts.erase(found);
    }
    _fonts.emplace(std::string(name), FontFile{file, {}});
    return true;
}

TTF_Font* SdlTextCache::FontFor(const TextStyle& style) {
    auto file = _fonts.find(style.font);
    if (file == _fonts.end()) {
        // Logged once per name, as a text with an unknown font may be asked for every frame.
        if (!_reported.contains(style.font)) {
            _reported.insert(style.font);
            Log::Error("Unknown font \"" + style.font + "\"; its texts are not drawn");
        }
        return nullptr;
    }
    int size = PixelSize(style);
    auto& bySize = file->second.bySize;
    auto open = bySize.find(size);
    if (open != bySize.end()) return open->second;
    TTF_Font* font = TTF_OpenFont(file->second.path.string().c_str(), size);
    if (font == nullptr) Log::Error("Cannot open font " + file->second.path.string() + ": " + TTF_GetError());
    // A null is stored too, so a size that failed is not opened and logged again on each call.
    bySize.emplace(size, font);
    return font;
}

int SdlTextCache::LineHeight(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    return font != nullptr ? TTF_FontHeight(font) : 0;
}

bool SdlTextCache::Matches(const Entry& entry, std::string_view utf8, const TextStyle& style, int size,
                           int wrapWidth) const {
    return entry.utf8 == utf8 && entry.font == style.font && entry.size == size &&
           entry.wrapWidth == wrapWidth && entry.align == style.alignH;
}

const SdlTextCache::Text* SdlTextCache::Get(std::string_view utf8, const TextStyle& style, int wrapWidth) {
    if (utf8.empty()) return nullptr;
    int size = PixelSize(style);
    // Done before the key is made, so -5 and 0 share an entry. Render also casts the width to
    // unsigned, where -1 would become 4294967295.
    wrapWidth = std::max(0, wrapWidth);
    uint64_t key = KeyOf(utf8, style, size, wrapWidth);
    auto found = _entries.find(key);
    if (found != _entries.end() && Matches(found->second, utf8, style, size, wrapWidth)) {
        found->second.lastFrame = _frame;
        // An entry whose rendering failed matches as well, with no texture; returning null here
        // avoids a new attempt and a new warning on every draw.
        return found->second.text.texture != nullptr ? &found->second.text : nullptr;
    }
    TTF_Font* font = FontFor(style);
    // Checked before the map is touched, so an unknown font leaves no entry behind and works as
    // soon as it is registered.
    if (font == nullptr) return nullptr;
    Entry& entry = _entries[key];
    // After a key collision the slot still holds another text's texture, which would leak if
    // overwritten.
    Release(entry);
    if (!Render(entry, font, utf8, style, size, wrapWidth)) return nullptr;
    return &entry.text;
}

bool SdlTextCache::Render(Entry& entry, TTF_Font* font, std::string_view utf8, const TextStyle& style,
                          int size, int wrapWidth) {
    // The identifying fields are filled before anything can fail, so that a failed text is
    // recognised by Matches next time.
    entry.utf8.assign(utf8);
    entry.font = style.font;
    entry.size = size;
    entry.wrapWidth = wrapWidth;
    entry.align = style.alignH;
    entry.lastFrame = _frame;
    // The alignment is a state of the font, shared by all texts of this name and size, so it is
    // set before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignH));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, entry.utf8.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) {
        Log::Warning("Cannot render text \"" + entry.utf8 + "\": " + TTF_GetError());
        return false;
    }
    entry.text.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.text.width = surface->w;
    entry.text.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.text.texture == nullptr) {
        Log::Warning(std::string("Cannot upload a text texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
    return true;
}

// Resetting `text` makes a second call harmless; the identifying fields stay as they are.
void SdlTextCache::Release(Entry& entry) {
    if (entry.text.texture != nullptr) SDL_DestroyTexture(entry.text.texture);
    entry.text = {};
}

void SdlTextCache::EndFrame() {
    if (_entries.size() > kSoftLimit) {
        for (auto it = _entries.begin(); it != _entries.end();) {
            // A text last used in frame 10 survives the end of frame 130 (a gap of 120) and goes
            // at the end of 131. Texts in use stay even beyond the soft limit.
            if (_frame - it->second.lastFrame > kIdleFrames) {
                Release(it->second);
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++_frame;
}

} // namespace pr
