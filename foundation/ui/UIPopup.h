#pragma once

#include "foundation/ui/UIPanel.h"

#include <string>

/// An overlay of the UI manager, shown and hidden by id; several may be open at once.
class UIPopup : public UIPanel {
public:
    void SetPopupName(std::string name) { _popupName = std::move(name); }

protected:
    const std::string& GetId() const override { return _popupName; }

private:
    std::string _popupName;
};
