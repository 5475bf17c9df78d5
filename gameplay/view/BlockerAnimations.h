#pragma once

#include "platform/render/AnimatorController.h"

#include <memory>
#include <string_view>

/// The blocker model's animations: four states that move the float "_Open" (0: closed over the
/// slot or pin, 0.5: half open round a pin standing in a blocked slot, 1: gone).
class BlockerAnimations {
public:
    static constexpr std::string_view OpenProperty = "_Open";
    static constexpr std::string_view FullClose = "Full_Close";
    static constexpr std::string_view FullOpen = "Full_Open";
    static constexpr std::string_view SemiOpen = "Semi_Open";
    static constexpr std::string_view SemiOpenToFullOpen = "Semi_Open_To_Full_Open";
    /// Seconds each state takes.
    static constexpr float Duration = 0.25f;

    /// One controller serves every blocker.
    static std::shared_ptr<const pr::AnimatorController> Controller();
};
