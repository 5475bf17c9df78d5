#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

#include <string>

namespace quendel {

/// One layout of the privacy window (portrait or landscape): its texts, its three buttons and its
/// panel, sized as a share of the layout capped at a maximum.
class PrivacyWindowView final : public pr::Component {
public:
    struct Parts {
        pr::Ref<pr::Button> acceptButton, privacyLinkButton, termsLinkButton;
        pr::Ref<pr::RectTransform> popupRect;
        pr::Ref<pr::Text> headerText, descriptionText, privacyLinkText, termsLinkText, acceptButtonText;
        pr::Ref<pr::UIImage> iconSource;
        float widthRelativeToScreen = 0.9f;
        float heightRelativeToScreen = 0.8f;
        /// 0 or less: no limit.
        int maxWidth = 0;
        int maxHeight = 0;
    };

    explicit PrivacyWindowView(Parts parts) : _parts(std::move(parts)) {}

    void SetHeaderText(const std::string& text) { Set(_parts.headerText, text); }
    void SetDescriptionText(const std::string& text) { Set(_parts.descriptionText, text); }
    void SetPrivacyPolicyLinkText(const std::string& text) { Set(_parts.privacyLinkText, text); }
    void SetTermsLinkText(const std::string& text) { Set(_parts.termsLinkText, text); }
    void SetAcceptText(const std::string& text) { Set(_parts.acceptButtonText, text); }
    void SetAppIcon(const std::string& sprite);
    pr::Signal<>* OnAcceptClicked() { return Action(_parts.acceptButton); }
    pr::Signal<>* OnPrivacyLinkClicked() { return Action(_parts.privacyLinkButton); }
    pr::Signal<>* OnTermsLinkClicked() { return Action(_parts.termsLinkButton); }
    /// The panel's size: the layout's size times the shares, capped, truncated to whole pixels.
    void UpdateViewSize();
    static pr::Vector2 PanelSize(pr::Vector2 layoutSize, float widthShare, float heightShare, int maxWidth,
                                 int maxHeight);
    const Parts& GetParts() const { return _parts; }

private:
    static void Set(const pr::Ref<pr::Text>& label, const std::string& text) {
        if (pr::Text* target = label.Get()) target->SetText(text);
    }
    static pr::Signal<>* Action(const pr::Ref<pr::Button>& button) {
        pr::Button* target = button.Get();
        return target ? &target->OnClick() : nullptr;
    }

    Parts _parts;
};

} // namespace quendel
