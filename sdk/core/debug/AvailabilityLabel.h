#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

#include <functional>
#include <optional>

namespace quendel {

/// Shows whether something (an ad of one type) is available: "unknown" on white, "available" on
/// green, "not available" on red. While auto-updating it asks its checker every frame.
class AvailabilityLabel final : public pr::Component {
public:
    using Checker = std::function<bool()>;

    AvailabilityLabel(pr::Ref<pr::UIImage> image, pr::Ref<pr::Text> text);

    /// Keeps the checker; the status is its answer when `autoUpdate`, else unknown.
    void Initialize(Checker checker, bool autoUpdate);
    bool AutoUpdatingEnabled() const { return _autoUpdatingEnabled; }
    void SetAutoUpdatingEnabled(bool value) { _autoUpdatingEnabled = value; }
    std::optional<bool> Status() const { return _availabilityStatus; }

protected:
    void Update() override;

private:
    /// The view is refreshed only when the status changes.
    void SetStatus(std::optional<bool> status);
    void Refresh();

    pr::Ref<pr::UIImage> _availabilityImage;
    pr::Ref<pr::Text> _availabilityText;
    Checker _availabilityCheckerAction;
    std::optional<bool> _availabilityStatus;
    bool _autoUpdatingEnabled = true;
};

} // namespace quendel
