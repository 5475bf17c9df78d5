/*
 * Gathers triangles of many items in one shared mesh, remembering each item's range, then sorts
 * indices rather than the items themselves when drawing.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace pr {

MeshBuilder& DrawList::Begin(float depth, int layer, TextureId texture) {
    if (_open) End();
    _mesh.BeginRange();
    // `sequence` is also the item's index in `_items`, which lets `Draw` use it for lookup as well
    // as for ties.
    _items.push_back(Item{depth, layer, texture, static_cast<uint32_t>(_items.size()), {}});
    _open = true;
    return _mesh;
}

void DrawList::End() {
    if (!_open) return;
    _items.back().range = _mesh.EndRange();
    _open = false;
}

void DrawList::Clear() {
    _mesh.Clear();
    _items.clear();
    _open = false;
}

void DrawList::Draw(IRenderer& renderer, uint32_t cullingMask) {
    // An item gets its range only in `End`; one left open would still have an empty range and be
    // filtered out below.
    End();
    _order.clear();
    for (const Item& item : _items)
        if ((cullingMask & LayerMask::Of(item.layer)) != 0 && item.range.indexCount > 0)
            _order.push_back(item.sequence);
    // The sequence breaks ties, so a plain sort keeps the order of equal depths (and needs no buffer).
    std::sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
        const Item &x = _items[a], &y = _items[b];
        return x.depth != y.depth ? x.depth > y.depth : x.sequence < y.sequence;
    });
    for (uint32_t index : _order) {
        const Item& item = _items[index];
        renderer.DrawTriangles(_mesh.VerticesOf(item.range), _mesh.IndicesOf(item.range), item.texture);
    }
}

} // namespace pr
