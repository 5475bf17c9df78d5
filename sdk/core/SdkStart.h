#pragma once

namespace pr {
class Engine;
}

namespace quendel {

/// How the program starts the SDK: the SDK's templates and load-time hooks are registered by these
/// explicit calls (static registration would be dropped by the linker), and a run's statics are
/// forgotten at its end.
class SdkStart {
public:
    /// Registers the privacy window's template and the load-time hooks of every SDK part.
    static void Register(pr::Engine& engine);
    /// Runs the hooks before the first scene, makes the SDK root in the persistent scene and runs
    /// the hooks after it; the start-up itself runs from the root's first frame.
    static void CreateRoot();
    /// Forgets the run's SDK state (after the engine has shut down, and between tests).
    static void EndRun();
};

} // namespace quendel
