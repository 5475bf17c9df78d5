/*
 * Tells the destroy handlers first, then drops the handlers of all three events.
 */
#include "sdk/core/utilities/EngineEventsDispatcher.h"

namespace quendel {

void EngineEventsDispatcher::OnDestroy() {
    _onDestroy.Invoke();
    _onFocus.Clear();
    _onPause.Clear();
    _onDestroy.Clear();
}

} // namespace quendel
