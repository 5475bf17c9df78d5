#include "sdk/core/IInitializable.h"

namespace quendel {

void AbstractInitializable::Initialize(bool) { _onStart.Invoke(this); }

void AbstractInitializable::InvokeOnServiceInitialized(InitializationStatus status) {
    if (_hasReported) return;
    // None is "nothing to say yet"; only a real outcome closes the service's start.
    if (status != InitializationStatus::None) _hasReported = true;
    _onInitialized.Invoke(this, status);
}

} // namespace quendel
