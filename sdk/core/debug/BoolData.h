#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace quendel {

/// Shows one of two elements for a switch: the active one when on, the inactive one when off.
class BoolData final : public pr::Component {
public:
    BoolData(pr::Ref<pr::GameObject> activeElement, pr::Ref<pr::GameObject> inActiveElement)
        : _activeElement(std::move(activeElement)), _inActiveElement(std::move(inActiveElement)) {}

    void Initialize(bool value);
    bool IsActive() const;

private:
    pr::Ref<pr::GameObject> _activeElement;
    pr::Ref<pr::GameObject> _inActiveElement;
};

} // namespace quendel
