#include "sdk/core/IInitializable.h"

namespace quendel {

void AbstractInitializable::Initialize(bool) { _onStart.Invoke(this); }

void AbstractInitializable::InvokeOnServiceInitialized(InitializationStatus status) {
    if (_hasReported) return;
    // None is "nothing to say yet" and Warning "not yet, but working" (an offline start that ends
    // when the device comes online); only Success and Failed close the service's start.
    if (status == InitializationStatus::Success || status == InitializationStatus::Failed)
        _hasReported = true;
    _onInitialized.Invoke(this, status);
}

} // namespace quendel
