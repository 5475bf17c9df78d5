/*
 * Holds the privacy window's texts and reports blank ones without refusing them. The filling
 * constructor and FillTexts both end in Fill, which checks first and stores afterwards, so a set
 * with blanks is still usable and shows up in the log.
 */
#include "sdk/core/privacy/PrivacyPolicyTexts.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

namespace {
// Only logs; the caller goes on and stores the text as it is.
void Check(std::string_view text, const char* argument) {
    if (!PrivacyPolicyTexts::IsTextValid(text))
        Quendel::Logger().LogError(std::string("Invalid text! Argument: ") + argument);
}
} // namespace

PrivacyPolicyTexts::PrivacyPolicyTexts(std::string header, std::string defaultDescription,
                                       std::string tcfDescription, std::string privacyPolicyLinkText,
                                       std::string termsOfUseLinkText, std::string acceptButton,
                                       std::string defaultToTcfDescription) {
    Fill(std::move(header), std::move(defaultDescription), std::move(tcfDescription),
         std::move(privacyPolicyLinkText), std::move(termsOfUseLinkText), std::move(acceptButton),
         std::move(defaultToTcfDescription));
}

void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& texts) {
    // Fill takes its strings by value, so the source is copied before a member changes; filling a
    // set from itself is harmless.
    Fill(texts.Header, texts.DefaultDescription, texts.TcfDescription, texts.PrivacyPolicyLinkText,
         texts.TermsOfUseLinkText, texts.AcceptButton, texts.DefaultToTcfDescription);
}

bool PrivacyPolicyTexts::IsTextValid(std::string_view text) {
    // Blank means empty or made only of these six characters: "" and " \n" are invalid, " a" is
    // valid.
    return text.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos;
}

void PrivacyPolicyTexts::Fill(std::string header, std::string defaultDescription, std::string tcfDescription,
                              std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                              std::string acceptButton, std::string defaultToTcfDescription) {
    // The checks must precede the moves below, which leave the parameters with unspecified
    // content. defaultToTcfDescription is not checked, since a blank one has a fallback.
    Check(header, "header");
    Check(defaultDescription, "defaultDescription");
    Check(tcfDescription, "tcfDescription");
    Check(privacyPolicyLinkText, "privacyPolicyLinkText");
    Check(termsOfUseLinkText, "termsOfUseLinkText");
    Check(acceptButton, "acceptButton");
    Header = std::move(header);
    DefaultDescription = std::move(defaultDescription);
    TcfDescription = std::move(tcfDescription);
    PrivacyPolicyLinkText = std::move(privacyPolicyLinkText);
    TermsOfUseLinkText = std::move(termsOfUseLinkText);
    AcceptButton = std::move(acceptButton);
    // Must follow the assignment of TcfDescription, because the fallback reads the member and the
    // parameter has already been moved from. With "A" as TCF description and "" here, both members
    // become "A"; if both are blank, this one stays blank too.
    DefaultToTcfDescription =
        IsTextValid(defaultToTcfDescription) ? std::move(defaultToTcfDescription) : TcfDescription;
}

} // namespace quendel
