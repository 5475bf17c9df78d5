#pragma once

#include <string>
#include <string_view>

namespace quendel {

/// The seven texts of the privacy window.
class PrivacyPolicyTexts {
public:
    PrivacyPolicyTexts() = default;
    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                       std::string acceptButton, std::string defaultToTcfDescription = "");
    /// Copies another set through the same checks.
    void FillTexts(const PrivacyPolicyTexts& texts);
    static bool IsTextValid(std::string_view text);

    std::string Header, DefaultDescription, TcfDescription, DefaultToTcfDescription, PrivacyPolicyLinkText,
        TermsOfUseLinkText, AcceptButton;

private:
    /// Each blank text is an error naming its argument; all are stored anyway, and a blank
    /// default-to-TCF description takes the TCF description.
    void Fill(std::string header, std::string defaultDescription, std::string tcfDescription,
              std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
              std::string defaultToTcfDescription);
};

} // namespace quendel
