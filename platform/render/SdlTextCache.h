#pragma once

#include "platform/render/TextStyle.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pr {

/// Fonts by name and the textures of recently drawn texts, for one SDL renderer. Texts are
/// rendered once in white and tinted when drawn; entries not used for a while are dropped.
class SdlTextCache {
public:
    /// A rendered text: white glyphs on a transparent texture.
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool RegisterFont(std::string_view name, const std::filesystem::path& file);
    /// The texture of `utf8` in `style` (colour and vertical alignment aside); null when the text
    /// is empty or the font is unknown. `wrapWidth` 0 breaks only at '\n'.
    const Text* Get(std::string_view utf8, const TextStyle& style, int wrapWidth);
    /// Height of one line of the style's font, 0 when the font is unknown.
    int LineHeight(const TextStyle& style);
    /// Called once a frame: forgets texts unused for a while once the cache is large.
    void EndFrame();

private:
    struct FontFile {
        std::filesystem::path path;
        std::map<int, TTF_Font*> bySize;
    };
    struct Entry {
        Text text;
        std::string utf8;
        std::string font;
        int size = 0;
        int wrapWidth = 0;
        TextAlignH align = TextAlignH::Left;
        uint64_t lastFrame = 0;
    };

    TTF_Font* FontFor(const TextStyle& style);
    bool Matches(const Entry& entry, std::string_view utf8, const TextStyle& style, int size,
                 int wrapWidth) const;
    bool Render(Entry& entry, TTF_Font* font, std::string_view utf8, const TextStyle& style, int size,
                int wrapWidth);
    void Release(Entry& entry);

    SDL_Renderer* _renderer;
    std::map<std::string, FontFile, std::less<>> _fonts;
    std::set<std::string, std::less<>> _reported;
    std::unordered_map<uint64_t, Entry> _entries;
    uint64_t _frame = 1;
    bool _ttfReady = false;
};

} // namespace pr
