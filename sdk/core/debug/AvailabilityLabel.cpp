/*
 * Turns a yes-or-no checker into a text and a colour. Initialize stores the checker and draws the
 * first status; while auto-updating, Update polls the checker and passes the answer to SetStatus,
 * which calls Refresh only on a change.
 */
#include "sdk/core/debug/AvailabilityLabel.h"

#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace quendel {

AvailabilityLabel::AvailabilityLabel(pr::Ref<pr::UIImage> image, pr::Ref<pr::Text> text)
    : _availabilityImage(std::move(image)), _availabilityText(std::move(text)) {}

void AvailabilityLabel::Initialize(Checker checker, bool autoUpdate) {
    _availabilityCheckerAction = std::move(checker);
    _autoUpdatingEnabled = autoUpdate;
    // An empty checker is not called: the status stays unset, which Refresh shows as unknown.
    _availabilityStatus =
        autoUpdate && _availabilityCheckerAction ? std::optional(_availabilityCheckerAction()) : std::nullopt;
    // Refresh is called directly because SetStatus would skip a status equal to the old one and
    // leave a new label undrawn.
    Refresh();
}

void AvailabilityLabel::Update() {
    if (_autoUpdatingEnabled && _availabilityCheckerAction) SetStatus(_availabilityCheckerAction());
}

void AvailabilityLabel::SetStatus(std::optional<bool> status) {
    if (status == _availabilityStatus) return;
    _availabilityStatus = status;
    Refresh();
}

void AvailabilityLabel::Refresh() {
    const char* text =
        !_availabilityStatus ? "unknown" : (*_availabilityStatus ? "available" : "not available");
    const pr::Color color = !_availabilityStatus
                                ? pr::Color(1, 1, 1)
                                : (*_availabilityStatus ? pr::Color(0, 1, 0) : pr::Color(1, 0, 0));
    if (pr::Text* label = _availabilityText.Get()) label->SetText(text);
    if (pr::UIImage* image = _availabilityImage.Get()) image->SetColor(color);
}

} // namespace quendel
