/*
 * Recognises triangle draws that repeat from frame to frame and tells the caller when to make a
 * picture of one and when to reuse it. Find shifts the mesh to its own origin, hashes it and looks
 * for a kept entry; otherwise it counts the frames in which the mesh was seen. EndFrame belongs at
 * the end of each frame: it forgets what was not repeated, reports the ids of dropped pictures and
 * advances the frame number that all ages are measured by.
 */
#include "platform/render/ShapeAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pr {
namespace {

// Two floats, four colour bytes and two floats fill 20 bytes, leaving no padding whose stray
// values could make equal vertices differ.
static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex is hashed and compared as plain bytes");

/// A quick 64-bit mix of 32-bit words; the entry's own copy decides equality.
class Hash {
public:
    void Add(const void* data, size_t bytes) {
        const auto* words = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 4 <= bytes; i += 4) {
            uint32_t word;
            std::memcpy(&word, words + i, 4);
            Mix(word);
        }
        for (; i < bytes; ++i)
            Mix(words[i]);
    }
    uint64_t Value() const { return _value ^ (_value >> 29); }

private:
    // Multiplying carries changes only towards the high bits; the shift brings them back down.
    void Mix(uint64_t word) {
        _value = (_value ^ word) * 0x9E3779B97F4A7C15ull;
        _value ^= _value >> 32;
    }
    uint64_t _value = 0xcbf29ce484222325ull;
};

} // namespace

// For x from 10.2 to 14.5 the box starts at 10 and is 15 - 10 + 1 = 6 wide. No vertices give a
// default box.
PixelBox ShapeAtlas::BoundsOf(std::span<const SDL_Vertex> vertices) {
    if (vertices.empty()) return {};
    float minX = vertices[0].position.x, minY = vertices[0].position.y, maxX = minX, maxY = minY;
    for (const SDL_Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const int x = static_cast<int>(std::floor(minX)), y = static_cast<int>(std::floor(minY));
    // The rasteriser fills pixels whose middles are inside, so the last column is below maxX.
    return {x, y, static_cast<int>(std::ceil(maxX)) - x + 1, static_cast<int>(std::ceil(maxY)) - y + 1};
}

// Returns an empty Lookup for a draw that has too few triangles, is too large, reaches outside
// `surface` or has not repeated often enough.
ShapeAtlas::Lookup ShapeAtlas::Find(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                    int texture, const PixelBox& surface) {
    if (indices.size() < 3 * FewestTriangles || vertices.empty()) return {};
    const PixelBox bounds = BoundsOf(vertices);
    if (bounds.width > LargestSide || bounds.height > LargestSide) return {};
    Lookup lookup;
    lookup.x = bounds.x;
    lookup.y = bounds.y;
    lookup.width = bounds.width;
    lookup.height = bounds.height;
    if (lookup.x < surface.x || lookup.y < surface.y || lookup.x + lookup.width > surface.x + surface.width ||
        lookup.y + lookup.height > surface.y + surface.height)
        return {};
    // Moving by whole pixels is exact in floating point, and so is the rasteriser's fill.
    const float dx = static_cast<float>(lookup.x), dy = static_cast<float>(lookup.y);
    // Only whole pixels are taken off, so the fraction stays: shapes starting at 10.25 and 37.25
    // both start at 0.25 and share a picture, while one at 10.5 does not.
    _moved.assign(vertices.begin(), vertices.end());
    for (SDL_Vertex& v : _moved) {
        v.position.x -= dx;
        v.position.y -= dy;
    }
    Hash hash;
    hash.Add(_moved.data(), _moved.size() * sizeof(SDL_Vertex));
    hash.Add(indices.data(), indices.size_bytes());
    hash.Add(&texture, sizeof texture);
    const uint64_t key = hash.Value();
    if (auto found = _entries.find(key); found != _entries.end()) {
        // On a key collision the entry already there keeps its place and the other shape gets no
        // picture.
        if (!Matches(found->second, indices, texture)) return {};
        found->second.lastUsed = _frame;
        lookup.verdict = Verdict::Use;
        lookup.id = found->second.id;
        return lookup;
    }
    auto [seen, first] = _seen.try_emplace(key, Sighting{_frame, 1});
    // Several draws in one frame count once. As EndFrame removes sightings not renewed, the count
    // is of consecutive frames: if three were needed, a shape drawn in frames 5, 6 and 7 would be
    // kept in 7.
    if (!first && seen->second.frame < _frame) seen->second = {_frame, seen->second.frames + 1};
    if (seen->second.frames < FramesBeforeKept) return {};
    _seen.erase(seen);
    Entry& entry = _entries[key];
    entry.vertices = _moved;
    entry.indices.assign(indices.begin(), indices.end());
    entry.texture = texture;
    entry.id = _nextId++;
    entry.width = lookup.width;
    entry.height = lookup.height;
    entry.lastUsed = _frame;
    // Given once per entry; the next Find of this shape already answers Use, so the picture has to
    // be made from Moved() before that.
    lookup.verdict = Verdict::Make;
    lookup.id = entry.id;
    return lookup;
}

// Compares with `_moved`, so Find must have filled it for this draw. Sizes are checked first,
// because the comparisons after them would otherwise read past the shorter array.
bool ShapeAtlas::Matches(const Entry& entry, std::span<const int> indices, int texture) const {
    return entry.texture == texture && entry.vertices.size() == _moved.size() &&
           entry.indices.size() == indices.size() &&
           std::memcmp(entry.vertices.data(), _moved.data(), _moved.size() * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indices.begin(), indices.end(), entry.indices.begin());
}

// Valid until the next Find that gets as far as refilling `_moved`.
std::span<const SDL_Vertex> ShapeAtlas::Moved() const { return _moved; }

// The returned list is reused, so read it before the next EndFrame or Clear.
const std::vector<int>& ShapeAtlas::EndFrame() {
    _dropped.clear();
    // Has to run before `_frame` advances, or every sighting would look stale and no count could
    // grow.
    std::erase_if(_seen, [this](const auto& seen) { return seen.second.frame < _frame; });
    std::erase_if(_entries, [this](const auto& entry) {
        const bool unused = _frame - entry.second.lastUsed >= UnusedFrames;
        if (unused) _dropped.push_back(entry.second.id);
        return unused;
    });
    ++_frame;
    return _dropped;
}

// `_nextId` runs on, so ids handed out before are not given to new shapes.
void ShapeAtlas::Clear() {
    _dropped.clear();
    for (const auto& [key, entry] : _entries)
        _dropped.push_back(entry.id);
    _entries.clear();
    _seen.clear();
}

} // namespace pr
