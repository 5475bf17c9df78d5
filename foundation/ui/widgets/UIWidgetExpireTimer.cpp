/*
 * Runs a polling routine between enabling and disabling. Each pass asks the provider, fetched once
 * at enabling, for the time left, shows or hides the content by the answer and rewrites the text,
 * either as a clock or with localised unit words.
 */
#include "foundation/ui/widgets/UIWidgetExpireTimer.h"

#include "foundation/ui/UIUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/UISystem.h"

#include <chrono>
#include <cstdint>
#include <fmt/format.h>

namespace {
std::string Localized(const std::string& term) {
    pr::UISystem* ui = pr::UISystem::TryCurrent();
    // Without a UI system the term itself serves as the unit word.
    return ui ? ui->GetLocalization().Get(term) : term;
}
} // namespace

std::string UIWidgetExpireTimer::FormatHoursMinutesSeconds(pr::Ticks span) {
    using namespace std::chrono;
    std::int64_t totalSeconds = duration_cast<seconds>(span).count();
    // The sign goes before the split, as remainders of a negative count would be negative too.
    if (totalSeconds < 0) totalSeconds = -totalSeconds;
    // 90,061 s is 1 day, 1 h, 1 min and 1 s: 25 hours % 24 is 1, 1,501 minutes % 60 is 1 and 1
    // second remains, giving "1:01:01".
    return fmt::format("{}:{:02}:{:02}", totalSeconds / 3'600 % 24, totalSeconds / 60 % 60,
                       totalSeconds % 60);
}

void UIWidgetExpireTimer::OnEnable() {
    _cachedExpireTimeProvider = GetExpireTimeProvider();
    _routine = pr::StartRoutine(*this, CoUpdate());
}

void UIWidgetExpireTimer::OnDisable() {
    pr::StopRoutine(_routine);
    _routine = {};
}

pr::Task<void> UIWidgetExpireTimer::CoUpdate() {
    // A routine of this component: it never resumes once the component or its object has gone.
    while (true) {
        // Comes before the wait, so the first showing is not put off by a quarter of a second.
        Refresh();
        co_await pr::DelaySeconds(UpdateIntervalInSec);
    }
}

void UIWidgetExpireTimer::Refresh() {
    // Zero stands if the provider reports no active state and leaves the value untouched.
    pr::Ticks left{0};
    bool active = _cachedExpireTimeProvider && _cachedExpireTimeProvider->TryGetActiveExpireTime(left);
    if (pr::GameObject* content = _content.Get()) content->SetActive(active);
    // Without a provider the content has just been hidden, and the text stays as it was.
    if (!_cachedExpireTimeProvider) return;
    if (pr::Text* text = _textExpireIn.Get()) text->SetText(TimerText(left));
}

std::string UIWidgetExpireTimer::TimerText(pr::Ticks span) const {
    if (!_isTimerFormatWithText) return FormatHoursMinutesSeconds(span);
    return UIUtility::GetTimerText(span, Localized(_localizationConfig.LocalizedStringDays),
                                   Localized(_localizationConfig.LocalizedStringHours),
                                   Localized(_localizationConfig.LocalizedStringMinutes));
}
