/*
 * Registers currency getters by name, refusing a name already present.
 */
#include "sdk/analytics/common/HeartbeatCurrentValues.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

bool HeartbeatCurrentValues::Add(const std::string& name, Getter getter) {
    // The insertion itself tells whether the name was free, so a single lookup both checks and
    // stores.
    if (!_values.try_emplace(name, std::move(getter)).second) {
        Quendel::Logger().LogError("HeartbeatCurrentValues: the currency " + name +
                                   " is already added; the first getter is kept");
        return false;
    }
    return true;
}

} // namespace quendel
