#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextTypes.h"

#include <vector>

namespace pr {

class RectTransform;

/// Space kept free inside a layout group's rectangle.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// Places its active children (those not ignoring layout) in a row or a column: padding inside its
/// rectangle, spacing between children, the block aligned by the child alignment. When it controls
/// the children's size along an axis it sets them from their min / preferred / flexible sizes
/// (force-expand makes every child at least flexible 1), otherwise it keeps their sizes and only
/// places them. It reports the sizes its children need to its own parent's layout.
class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    /// Axis 0 is width, 1 height.
    bool ChildControlSize(int axis) const { return _controlSize[axis == 0 ? 0 : 1]; }
    void SetChildControlSize(int axis, bool value) { _controlSize[axis == 0 ? 0 : 1] = value; }
    bool ChildForceExpand(int axis) const { return _forceExpand[axis == 0 ? 0 : 1]; }
    void SetChildForceExpand(int axis, bool value) { _forceExpand[axis == 0 ? 0 : 1] = value; }
    bool IsVertical() const { return _isVertical; }

    void SetLayout() override;
    float MinSize(int axis) const override { return Totals(axis).min; }
    float PreferredSize(int axis) const override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) const override { return Totals(axis).flexible; }

protected:
    explicit LayoutGroup(bool isVertical) : _isVertical(isVertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };

    RectTransform* OwnRect() const;
    /// The children taking part, into the reused list.
    const std::vector<RectTransform*>& CollectChildren() const;
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    /// What the group needs along an axis, padding included.
    Sizes Totals(int axis) const;
    float AlignmentOnAxis(int axis) const;
    /// Where a block of `requiredSpace` (without padding) starts so that it sits as aligned.
    float StartOffset(int axis, float requiredSpace) const;
    float PaddingStart(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? _padding.Horizontal() : _padding.Vertical(); }
    void SetChildrenAlongAxis(int axis);
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    void PlaceChildAlongAxis(RectTransform& child, int axis, float position, float cellSize) const;

    bool _isVertical;
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _controlSize[2] = {true, true};
    bool _forceExpand[2] = {true, true};
    mutable std::vector<RectTransform*> _children;
};

/// Children side by side from the left.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

/// Children one below the other from the top.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace pr
