/*
 * Lays the children of a group out in a row or a column, one axis at a time. For each axis, Totals
 * gathers the active children and adds up their minimum, preferred and flexible sizes;
 * SetChildrenAlongAxis then shares out the group's own size by those sums. Along the main axis
 * children follow one another, while across it each is sized and aligned by itself. The child list
 * is a shared buffer that CollectChildren refills.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pr {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

RectTransform* LayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() const {
    _children.clear();
    const GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
        if (rect && child.ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*rect))
            _children.push_back(rect);
    }
    return _children;
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    Sizes sizes;
    if (ChildControlSize(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled counts with the size it has, so it has no room to
        // shrink.
        sizes.min = sizes.preferred = Along(child.SizeDelta(), axis);
    }
    // Gives each child at least one share of spare space. For an uncontrolled child this widens
    // its cell, not the child.
    if (ChildForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::Sizes LayoutGroup::Totals(int axis) const {
    Sizes totals;
    bool mainAxis = (axis == 1) == _isVertical;
    // Each group keeps its own list: asking a child for its sizes never refills this one.
    const auto& children = CollectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        Sizes child = ChildSizes(*children[i], axis);
        if (mainAxis) {
            // Three children take two gaps, none before the first.
            float gap = i == 0 ? 0 : _spacing;
            totals.min += child.min + gap;
            totals.preferred += child.preferred + gap;
            totals.flexible += child.flexible;
        } else {
            totals.min = std::max(totals.min, child.min);
            totals.preferred = std::max(totals.preferred, child.preferred);
            totals.flexible = std::max(totals.flexible, child.flexible);
        }
    }
    float padding = PaddingTotal(axis);
    totals.min += padding;
    // Keeps preferred from falling below minimum, which the blend between the two in
    // SetChildrenAlongAxis relies on.
    totals.preferred = std::max(totals.preferred + padding, totals.min);
    return totals;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Vertical fractions count from the top because children are placed by their inset from the
    // top edge.
    return axis == 0 ? HorizontalFraction(_childAlignment) : FractionFromTop(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float available = Along(OwnRect()->Size(), axis);
    // The required space comes without padding. Size 200, padding 10 on both sides, required 100
    // and a fraction of 0.5 leave 80 over and start at 10 + 40 = 50.
    float surplus = available - (requiredSpace + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayout() {
    if (!OwnRect()) return;
    // The horizontal pass goes first, so widths are already set when the vertical sizes are asked
    // for.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = Along(OwnRect()->Size(), axis);
    bool mainAxis = (axis == 1) == _isVertical;
    Sizes totals = Totals(axis);
    // Totals has just refilled this list, so it must run before the list is read.
    const std::vector<RectTransform*>& children = _children;
    if (!mainAxis) {
        float inner = size - PaddingTotal(axis);
        for (RectTransform* child : children) {
            Sizes sizes = ChildSizes(*child, axis);
            // With 180 inside the padding and a preferred size of 100, a child gets 100, or the
            // full 180 if it is flexible. The minimum wins even when it sticks out.
            float required = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = StartOffset(axis, required);
            if (ChildControlSize(axis))
                SetChildAlongAxis(*child, axis, start, required);
            else
                PlaceChildAlongAxis(*child, axis, start, required);
        }
        return;
    }
    float position = PaddingStart(axis);
    float flexibleShare = 0;
    float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With nothing flexible, the spare space shifts the whole row by the alignment. The
        // padding is taken off because StartOffset adds it again.
        if (totals.flexible == 0)
            position = StartOffset(axis, totals.preferred - PaddingTotal(axis));
        else
            flexibleShare = surplus / totals.flexible;
    }
    float minToPreferred = 0;
    // Equal sums would divide by zero. With minimum 100, preferred 200 and size 150, each child
    // lands halfway between its own two sizes; below the minimum they stay at minimum and
    // overflow.
    if (totals.min != totals.preferred)
        minToPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        Sizes sizes = ChildSizes(*child, axis);
        // Size 300, preferred sizes 100 and 60, a gap of 10 and no padding leave 130; with one
        // share each, that is 65 more, so 165 and 125.
        float childSize =
            Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (ChildControlSize(axis))
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            PlaceChildAlongAxis(*child, axis, position, childSize);
        position += childSize + _spacing;
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::PlaceChildAlongAxis(RectTransform& child, int axis, float position, float cellSize) const {
    float own = Along(child.SizeDelta(), axis);
    // A child of 100 in a cell of 165, centred, moves in by 32.5 and keeps its size.
    float offsetInCell = (cellSize - own) * AlignmentOnAxis(axis);
    SetChildAlongAxis(child, axis, position + offsetInCell, own);
}

} // namespace pr
