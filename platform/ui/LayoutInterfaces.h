#pragma once

namespace pr {

/// A component that sizes or places rectangles (layout groups, the safe area). The interface
/// system calls it every refresh, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

/// A component that tells layout groups how big its object wants to be along an axis (0 = x,
/// 1 = y). A negative answer means "no opinion". Among several sources on one object the highest
/// priority with an opinion wins, and among equals the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

} // namespace pr
