/*
 * Ties a static pin to a slot in a single step, with no animation.
 */
#include "gameplay/pins/StaticPin.h"

#include "platform/scene/GameObject.h"

void StaticPin::AlignToSlot(pr::Transform& parent) {
    pr::Transform& pin = GetTransform();
    pin.SetParent(&parent, true);
    pin.SetLocalPosition(pr::Vector3::Zero());
}
