/*
 * Turns world points and rays into cells, and runs the half-turn that swaps the board's sides.
 * Column lookup depends on _isFlipped, which an animated flip changes only on completion, so
 * lookups during the turn still use the old side. Cells whose slot is gone are skipped.
 */
#include "gameplay/grid/PinSlotsGrid.h"

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/pins/StaticPin.h"

#include <cmath>
#include <limits>

namespace {

/// Where a ray enters an axis-aligned box (at its origin when it starts inside); false when it misses.
bool IntersectRay(const pr::Bounds& box, const pr::Ray& ray, float& distance) {
    // The ray's span is cut down by one axis range after another. The grid's box has no height, so
    // its y range gives a single distance: from height 10 with direction y -1 to a box at 0, both
    // ends are 10.
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    pr::Vector3 lo = box.Min(), hi = box.Max();
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis], direction = ray.direction[axis];
        if (std::fabs(direction) < 1e-12f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / direction, t2 = (hi[axis] - origin) / direction;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

} // namespace

bool PinSlotsGrid::HasAnyStaticPins() const {
    for (const PinSlotCell& cell : _cells) {
        const PinSlot* slot = cell.HandledObject();
        if (slot && dynamic_cast<const StaticPin*>(slot->PinInSlot())) return true;
    }
    return false;
}

PinSlotsGrid::PinSlotCell& PinSlotsGrid::GetCellByWorldCoords(pr::Vector3 worldCoords) {
    int column = ColumnOf(worldCoords.x);
    // With 5 columns, column 1 becomes 3. A column outside the grid is mirrored too, and clamped
    // afterwards.
    if (_isFlipped) column = _columns - 1 - column;
    return ClampedCell(column, RowOf(worldCoords.z));
}

bool PinSlotsGrid::TryHitGridPlane(const pr::Ray& ray, float yOffset, pr::Vector3& hitPos) const {
    hitPos = pr::Vector3::Zero();
    const pr::Vector3 up = pr::Vector3::Up();
    float d = pr::Vector3::Dot(up, ray.direction);
    if (std::fabs(d) < 8 * std::numeric_limits<float>::denorm_min()) return false;
    pr::Vector3 planePoint = _gridPivot + pr::Vector3(0, yOffset, 0);
    float t = pr::Vector3::Dot(up, planePoint - ray.origin) / d;
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(t > 0)) return false;
    hitPos = ray.origin + ray.direction * t;
    return true;
}

bool PinSlotsGrid::TryHitGridCell(const pr::Ray& ray, PinSlotCell*& cell) {
    cell = nullptr;
    float distance = 0;
    if (!IntersectRay(Bounds(), ray, distance)) return false;
    cell = &GetCellByWorldCoords(ray.GetPoint(distance));
    return true;
}

void PinSlotsGrid::Flip(float animationTime, std::function<void()> onComplete) {
    pr::Vector3 anchor = Bounds().center;
    // The turn may outlast the grid, so the callback asks a Ref before touching the flag;
    // onComplete runs either way.
    pr::Ref<PinSlotsGrid> self(this);
    auto done = [self, onComplete] {
        if (PinSlotsGrid* grid = self.Get()) grid->_isFlipped = !grid->_isFlipped;
        if (onComplete) onComplete();
    };
    if (GridDotweenAnimationsComponent* animations = _animations.Get())
        animations->FlipGrid(anchor, animationTime, done);
    else
        done();
    ForEachSlot([animationTime](PinSlot& slot) { slot.Flip(animationTime); });
}

void PinSlotsGrid::StartFlipped() {
    GetTransform().RotateAround(Bounds().center, pr::Vector3::Forward(), 180.0f);
    ForEachSlot([](PinSlot& slot) {
        pr::Transform& transform = slot.GetTransform();
        // For a slot under the grid's transform with zero angles, the half-turns about z and x
        // combine into one about y, so its up axis points up again.
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + pr::Vector3(180, 0, 0));
    });
    _isFlipped = !_isFlipped;
}

void PinSlotsGrid::ApplyColorScheme(const std::vector<GameElementsFigureData>& figuresScheme) {
    ForEachSlot([&figuresScheme](PinSlot& slot) { slot.ApplyColorScheme(figuresScheme); });
}

void PinSlotsGrid::SwapMarkedCellsState() {
    ForEachSlot([](PinSlot& slot) { slot.SwapStateIfMarked(); });
}

void PinSlotsGrid::Dispose() {
    // Clearing _cells would only drop the references, so the held slots are disposed first.
    for (PinSlotCell& cell : _cells)
        cell.Dispose();
    // The tween's step holds a plain pointer to the grid's transform, so it is stopped before the
    // object is destroyed.
    if (GridDotweenAnimationsComponent* animations = _animations.Get()) animations->StopFlipTween();
    GridBase::Dispose();
}
