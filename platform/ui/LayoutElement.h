#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace pr {

/// Overrides the sizes layout groups read for its object (negative values leave them alone), or
/// takes the object out of its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    void SetMinSize(int axis, float size) { _min[Index(axis)] = size; }
    void SetPreferredSize(int axis, float size) { _preferred[Index(axis)] = size; }
    void SetFlexibleSize(int axis, float size) { _flexible[Index(axis)] = size; }

    float MinSize(int axis) const override { return _min[Index(axis)]; }
    float PreferredSize(int axis) const override { return _preferred[Index(axis)]; }
    float FlexibleSize(int axis) const override { return _flexible[Index(axis)]; }
    int LayoutPriority() const override { return 1; }

private:
    static int Index(int axis) { return axis == 0 ? 0 : 1; }

    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

} // namespace pr
