#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pr {

/// Spares a software surface the draws a frame opens with when they are the same as last
/// frame's (the backdrop and the board's slots stand still): it keeps the picture those draws
/// made and puts it back instead of drawing them again. Exact, because the same draws on the
/// same cleared surface make the same pixels; a draw that differs, or anything else drawn or read
/// in between, ends the reuse for the rest of the frame, and the draws skipped so far are drawn
/// then if the kept picture does not cover them. Buffers are reused from frame to frame.
class FramePrefixCache {
public:
    /// One draw of triangles as the renderer was asked for it.
    struct Draw {
        std::span<const Vertex2D> vertices;
        std::span<const int> indices;
        TextureId texture;
        std::optional<Rect> clip;
    };

    /// What the cache asks of the surface it serves.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void DrawNow(const Draw& draw) = 0;
        virtual void SavePicture() = 0;
        virtual void RestorePicture() = 0;
    };

    explicit FramePrefixCache(Target& target) : _target(target) {}

    /// A frame cleared to another colour or size reuses nothing.
    void BeginFrame(const Color& background, int width, int height);
    /// Draws `draw`, or leaves it to the kept picture.
    void Triangles(const Draw& draw);
    /// Brings the picture up to date before anything else draws on it or reads it; the rest of
    /// the frame is drawn as asked.
    void Interrupt();
    /// Nothing drawn so far may be reused (a texture changed).
    void Forget();
    void EndFrame();

    /// Draws of the last frame that the kept picture spared.
    int64_t LastFrameSpared() const { return _lastSpared; }

private:
    struct Record {
        size_t firstVertex, vertexCount, firstIndex, indexCount;
        TextureId texture;
        std::optional<Rect> clip;
    };
    struct Frame {
        std::vector<Vertex2D> vertices;
        std::vector<int> indices;
        std::vector<Record> records;
        void Clear();
        void Add(const Draw& draw);
        bool Same(size_t record, const Draw& draw) const;
        Draw Get(size_t record) const;
    };

    /// Ends the reuse after `repeated` draws that were the same as last frame's.
    void EndRepeat(size_t repeated);

    Target& _target;
    Frame _previous;
    Frame _current;
    Color _background;
    int _width = 0;
    int _height = 0;
    /// The kept picture shows the first `_keptDraws` draws of `_previous`.
    size_t _keptDraws = 0;
    /// How many draws the frame before repeated.
    size_t _lastRepeated = 0;
    /// Still drawing what last frame drew, draw for draw.
    bool _repeating = false;
    size_t _skipped = 0;
    int64_t _spared = 0;
    int64_t _lastSpared = 0;
};

} // namespace pr
