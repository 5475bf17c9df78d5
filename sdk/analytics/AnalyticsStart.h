#pragma once

namespace pr {
class Engine;
}

namespace quendel {

/// The analytics module's load-time hooks and its end of run, called by the SDK's start.
class AnalyticsStart {
public:
    /// Adds the module's hook before the first scene and the providers' hooks after it, and the
    /// providers' object templates.
    static void Register(pr::Engine& engine);
    /// Forgets what lives across runs in statics (the client instances, the facade's services).
    static void EndRun();
};

} // namespace quendel
