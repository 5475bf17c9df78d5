#pragma once

#include <any>

/// A child of the game screen that takes the level's context when the screen is enabled and lets
/// go of it when the screen is disabled.
class IUIOnGameScreenWithContext {
public:
    virtual ~IUIOnGameScreenWithContext() = default;

    virtual void OnEnableGameScreen(const std::any& uiContext) = 0;
    virtual void OnDisableGameScreen() = 0;
};
