#pragma once

#include "foundation/ui/UIPanel.h"

#include <string>

/// An exclusive panel of the UI manager: opening one hides the one on top.
class UIScreen : public UIPanel {
public:
    void SetScreenName(std::string name) { _screenName = std::move(name); }

protected:
    const std::string& GetId() const override { return _screenName; }

private:
    std::string _screenName;
};
