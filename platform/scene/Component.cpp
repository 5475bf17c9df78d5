/*
 * Both calls go through the owning object, so they need an attached component: the back pointer is
 * null until then.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Transform.h"

namespace pr {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _gameObject->_lifecycle->OnEnabledChanged(*this);
}

} // namespace pr
