#pragma once

#include "gameplay/grid/CellObjectHandler.h"
#include "gameplay/grid/GridBase.h"
#include "gameplay/grid/GridDotweenAnimationsComponent.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/math/Ray.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

struct GameElementsFigureData;

/// The board's grid of slots: the cell under a point or a ray (mirrored while the grid is turned
/// over), the half-turn, and the operations that reach every slot.
class PinSlotsGrid : public GridBase<CellObjectHandler<PinSlot>> {
public:
    using PinSlotCell = CellObjectHandler<PinSlot>;

    explicit PinSlotsGrid(pr::Ref<GridDotweenAnimationsComponent> animations)
        : _animations(std::move(animations)) {}

    bool IsFlipped() const { return _isFlipped; }
    /// Some slot holds a static pin.
    bool HasAnyStaticPins() const;
    /// Columns are mirrored while the grid is turned over, then clamped to the grid.
    PinSlotCell& GetCellByWorldCoords(pr::Vector3 worldCoords) override;
    /// Where the ray meets the horizontal plane `yOffset` above the pivot; false (and a zero
    /// point) when it runs parallel to it or meets it behind its origin.
    bool TryHitGridPlane(const pr::Ray& ray, float yOffset, pr::Vector3& hitPos) const;
    /// The cell where the ray meets the grid's flat box; false (and none) when it misses.
    bool TryHitGridCell(const pr::Ray& ray, PinSlotCell*& cell);
    /// Turns the grid over about its centre; `_isFlipped` changes when the turn completes.
    void Flip(float animationTime, std::function<void()> onComplete);
    /// Authoring: the grid starts turned over, as after one flip.
    void StartFlipped();
    void ApplyColorScheme(const std::vector<GameElementsFigureData>& figuresScheme);
    void SwapMarkedCellsState();
    /// Disposes every cell (slots and their pins), stops the turn and destroys the grid's object.
    void Dispose() override;

private:
    template <class Visit> void ForEachSlot(Visit&& visit) {
        for (PinSlotCell& cell : _cells)
            if (PinSlot* slot = cell.HandledObject()) visit(*slot);
    }

    pr::Ref<GridDotweenAnimationsComponent> _animations;
    bool _isFlipped = false;
};
