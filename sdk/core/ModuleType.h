#pragma once

#include "platform/tasks/Task.h"

#include <string>
#include <string_view>

namespace quendel {

/// The SDK's modules, in the order they start.
enum class ModuleType { PrivacyPolicy = 0, Att = 1, Analytics = 2, Advertising = 3, WebPresenter = 4 };

std::string_view ModuleTypeName(ModuleType module);

/// One module's start-up step.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual bool IsInitialized() const = 0;
    virtual ModuleType Module() const = 0;
    /// A resumable routine that makes the module ready.
    virtual pr::Task<void> Initialize() = 0;
    /// True while the module waits for the player (a window only the player can close); that
    /// time is not counted against the module's start bound.
    virtual bool IsWaitingForPlayer() const { return false; }
};

} // namespace quendel
