/*
 * Shows one of two elements by switching them to opposite states, and reads the switch back from
 * the active element; a missing element is skipped.
 */
#include "sdk/core/debug/BoolData.h"

#include "platform/scene/GameObject.h"

namespace quendel {

void BoolData::Initialize(bool value) {
    if (pr::GameObject* active = _activeElement.Get()) active->SetActive(value);
    if (pr::GameObject* inactive = _inActiveElement.Get()) inactive->SetActive(!value);
}

bool BoolData::IsActive() const {
    const pr::GameObject* active = _activeElement.Get();
    return active && active->ActiveSelf();
}

} // namespace quendel
