/*
 * Copies the localised text of a term into the Text beside it, on enabling, on a new term and on
 * each language change.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace pr {

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    if (UISystem* ui = UISystem::TryCurrent())
        _subscription = ui->GetLocalization().OnLanguageChanged().Connect([this] { Refresh(); });
    // Catches up with language changes and terms set while disabled, when no subscription was
    // active.
    Refresh();
}

void LocalizedText::OnDisable() { _subscription.Disconnect(); }

void LocalizedText::Refresh() {
    UISystem* ui = UISystem::TryCurrent();
    Text* text = GetComponent<Text>();
    if (!ui || !text || _term.empty()) return;
    text->SetText(ui->GetLocalization().Get(_term));
}

} // namespace pr
