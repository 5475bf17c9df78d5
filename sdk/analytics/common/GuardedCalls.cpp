/*
 * Writes one error line with the adapter's type, the operation and the reason; the guarded walk
 * calls it from its catch blocks before moving on.
 */
#include "sdk/analytics/common/GuardedCalls.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

void LogAdapterFailure(std::string_view operation, const std::type_info& adapter, std::string_view reason) {
    Quendel::Logger().LogError(fmt::format("Analytics adapter {} failed in {}: {}",
                                           DependencyInjection::TypeName(adapter), operation, reason));
}

} // namespace quendel
