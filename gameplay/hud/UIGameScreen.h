#pragma once

#include "foundation/ui/IDataConsumer.h"
#include "foundation/ui/UIScreen.h"

#include <any>

/// The level's game screen ("GameScreen"): it takes the level context as its data and, while it
/// is enabled, hands that context to every child that works with it.
class UIGameScreen : public UIScreen, public IDataConsumer {
public:
    static constexpr const char* ScreenId = "GameScreen";

    UIGameScreen();
    /// A context arriving while the screen is up replaces the old one in every child.
    void SetData(const std::any& dataProvider) override;
    const std::any& Context() const { return _context; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableChildren();
    void DisableChildren();

    std::any _context;
    bool _childrenEnabled = false;
};
