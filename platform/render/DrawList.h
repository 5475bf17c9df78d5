#pragma once

#include "platform/render/IRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <vector>

namespace pr {

/// Collects screen-space triangle items, each with a depth (distance along the camera's view)
/// and a layer, and draws them farthest first so nearer items cover farther ones; items of equal
/// depth keep the order they were added in. Cleared and refilled every frame without allocating
/// once its buffers have grown.
class DrawList {
public:
    /// Starts an item; add its triangles to the returned builder, then call `End`.
    MeshBuilder& Begin(float depth, int layer = 0, TextureId texture = {});
    void End();
    void Clear();
    size_t Count() const { return _items.size(); }

    /// Draws the items on layers the mask shows, farthest first.
    void Draw(IRenderer& renderer, uint32_t cullingMask = LayerMask::kEverything);

private:
    struct Item {
        float depth;
        int layer;
        TextureId texture;
        uint32_t sequence;
        MeshBuilder::Range range;
    };

    MeshBuilder _mesh;
    std::vector<Item> _items;
    std::vector<uint32_t> _order;
    bool _open = false;
};

} // namespace pr
