#pragma once

#include "sdk/core/debug/RowsDebugSettingsPanel.h"

#include <optional>

namespace quendel {

class IConsentManager;

/// The consent manager's state: whether the player's consent can be changed, whether a consent
/// form is available (followed every frame) and the consent plugin's version. Shown only when the
/// privacy settings use the consent form.
class ConsentManagerDebugPanel final : public RowsDebugSettingsPanel {
public:
    void Initialize() override;

protected:
    void Update() override;

private:
    IConsentManager* Manager();
    void Refresh();

    IConsentManager* _consentManager = nullptr;
    std::optional<bool> _shownFormAvailable;
};

} // namespace quendel
