#pragma once

#include "foundation/timers/IExpireTimeProvider.h"
#include "foundation/ui/UILocalizationConfig.h"
#include "platform/datetime/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"

#include <string>

/// The base of countdown widgets: four times a second it asks its provider for the time left of a
/// timed state, shows its content exactly while one runs and writes the time left. Each concrete
/// widget names its provider.
class UIWidgetExpireTimer : public pr::Component {
public:
    static constexpr double UpdateIntervalInSec = 0.25;

    void SetContent(pr::GameObject* content) { _content = content; }
    void SetTextExpireIn(pr::Text* text) { _textExpireIn = text; }
    /// Days, hours and minutes with unit words instead of h:mm:ss.
    void SetIsTimerFormatWithText(bool value) { _isTimerFormatWithText = value; }
    /// Its three texts are terms of the localised texts.
    void SetLocalizationConfig(UILocalizationConfig config) { _localizationConfig = std::move(config); }

    /// "h:mm:ss" of a span: the hours within the day without a leading zero (whole days are not
    /// shown), two-digit minutes and seconds; the sign of a negative span is not written.
    static std::string FormatHoursMinutesSeconds(pr::Ticks span);

protected:
    virtual IExpireTimeProvider* GetExpireTimeProvider() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One showing of the provider's answer.
    void Refresh();
    std::string TimerText(pr::Ticks span) const;
    pr::Task<void> CoUpdate();

    pr::Ref<pr::GameObject> _content;
    pr::Ref<pr::Text> _textExpireIn;
    bool _isTimerFormatWithText = false;
    UILocalizationConfig _localizationConfig;
    IExpireTimeProvider* _cachedExpireTimeProvider = nullptr;
    pr::RoutineHandle _routine;
};
