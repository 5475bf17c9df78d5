/*
 * Compares each draw with the one at the same position last frame and holds back those the kept
 * picture covers. Once all of these have matched, the picture is restored in their place; later
 * matches are still drawn, but counted so the kept prefix can grow. The first mismatch or
 * interruption settles the reuse through `EndRepeat`, which acts once per frame.
 */
#include "platform/render/FramePrefixCache.h"

#include <algorithm>

namespace pr {
namespace {

bool SameVertex(const Vertex2D& a, const Vertex2D& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.uv.x == b.uv.x &&
           a.uv.y == b.uv.y;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

} // namespace

void FramePrefixCache::Frame::Clear() {
    vertices.clear();
    indices.clear();
    records.clear();
}

void FramePrefixCache::Frame::Add(const Draw& draw) {
    // Recorded before the inserts, while the vector sizes still give the positions where this
    // draw's data will start.
    records.push_back({vertices.size(), draw.vertices.size(), indices.size(), draw.indices.size(),
                       draw.texture, draw.clip});
    vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
    indices.insert(indices.end(), draw.indices.begin(), draw.indices.end());
}

bool FramePrefixCache::Frame::Same(size_t record, const Draw& draw) const {
    if (record >= records.size()) return false;
    const Record& r = records[record];
    // Equal counts must be established first, since the comparisons below take their length from
    // `draw` alone.
    if (r.vertexCount != draw.vertices.size() || r.indexCount != draw.indices.size() ||
        !(r.texture == draw.texture) || !SameClip(r.clip, draw.clip))
        return false;
    const auto firstVertex = vertices.begin() + static_cast<std::ptrdiff_t>(r.firstVertex);
    const auto firstIndex = indices.begin() + static_cast<std::ptrdiff_t>(r.firstIndex);
    return std::equal(draw.indices.begin(), draw.indices.end(), firstIndex) &&
           std::equal(draw.vertices.begin(), draw.vertices.end(), firstVertex, SameVertex);
}

// The spans point into this frame's vectors, so they hold only until its next `Add` or `Clear`.
FramePrefixCache::Draw FramePrefixCache::Frame::Get(size_t record) const {
    const Record& r = records[record];
    return {std::span(vertices).subspan(r.firstVertex, r.vertexCount),
            std::span(indices).subspan(r.firstIndex, r.indexCount), r.texture, r.clip};
}

void FramePrefixCache::BeginFrame(const Color& background, int width, int height) {
    if (!(background == _background) || width != _width || height != _height) Forget();
    _background = background;
    _width = width;
    _height = height;
    _current.Clear();
    _repeating = true;
    _skipped = 0;
    _spared = 0;
}

void FramePrefixCache::Triangles(const Draw& draw) {
    const size_t position = _current.records.size();
    const bool same = _repeating && _previous.Same(position, draw);
    // Must come before this draw reaches the target: it draws what was held back and may save the
    // picture, which must show only the repeated draws.
    if (!same) EndRepeat(position);
    _current.Add(draw);
    if (same && position < _keptDraws) {
        if (++_skipped == _keptDraws) {
            _target.RestorePicture();
            _spared += static_cast<int64_t>(_skipped);
            _skipped = 0;
        }
        return;
    }
    _target.DrawNow(draw);
}

void FramePrefixCache::EndRepeat(size_t repeated) {
    if (!_repeating) return;
    _repeating = false;
    // Draws left to a kept picture that shows more than this frame repeated are drawn after all.
    for (size_t i = 0; i < _skipped; ++i)
        _target.DrawNow(_previous.Get(i));
    _skipped = 0;
    // A kept prefix grows once two frames in a row repeat the longer one: on a board whose last
    // draws change in most frames (ropes settling), keeping them whenever they happen to repeat
    // would drop them at the next frame, redrawing the whole prefix each time.
    const bool holdsBack = _keptDraws > 0 && repeated > _keptDraws && _lastRepeated < repeated;
    _lastRepeated = repeated;
    if (repeated == _keptDraws || holdsBack) return;
    _keptDraws = repeated;
    // The surface now shows exactly the first `repeated` draws, either restored or drawn.
    if (repeated > 0) _target.SavePicture();
}

void FramePrefixCache::Interrupt() { EndRepeat(_current.records.size()); }

void FramePrefixCache::Forget() {
    // Held-back draws are fetched from `_previous`, so they must be drawn before it is cleared.
    EndRepeat(_current.records.size());
    _previous.Clear();
    _keptDraws = 0;
    _lastRepeated = 0;
}

void FramePrefixCache::EndFrame() {
    // Also covers a frame that ends early: with 5 kept and 3 matching draws, those 3 are still
    // held back and get drawn here.
    EndRepeat(_current.records.size());
    std::swap(_previous, _current);
    _current.Clear();
    _lastSpared = _spared;
}

} // namespace pr
