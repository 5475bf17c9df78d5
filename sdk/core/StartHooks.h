#pragma once

#include <functional>
#include <string>

namespace quendel {

/// The SDK's load-time hooks: work that runs once before the first scene is loaded, and once
/// after it (after the SDK root is made, before its first frame). The program registers them
/// by explicit calls (see SdkStart) and runs each group once.
class StartHooks {
public:
    enum class When { BeforeFirstScene, AfterFirstScene };

    static void Add(When when, std::string name, std::function<void()> hook);
    /// Runs the group's hooks in the order added, each guarded, and empties the group.
    static void Run(When when);
    static void Clear();
};

} // namespace quendel
