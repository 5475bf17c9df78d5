#pragma once

#include "sdk/core/SdkEvent.h"

#include <optional>

namespace quendel {

/// The analytics provider's dependency check that the remote configuration waits for: asked of
/// the outside client once, with a bound. Ready, failed, off or unanswered, it says which once.
class FirebaseDependencies {
public:
    static constexpr double CheckBoundSeconds = 10.0;
    enum class Outcome { Available, Unavailable, Off, NoAnswer };

    /// Raised when the dependencies are available.
    static SdkEvent<>& OnFirebaseDependenciesReady();
    /// Raised when they will never be: the check failed, is switched off or did not answer in time.
    static SdkEvent<Outcome>& OnFirebaseDependenciesUnavailable();
    /// Starts the check (once per run); `enabled` false reports Off at once.
    static void Check(bool enabled);
    /// The outcome once it is known, else none.
    static std::optional<Outcome> Decided();
    static void Reset();
};

} // namespace quendel
