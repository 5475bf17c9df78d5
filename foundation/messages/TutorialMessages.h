#pragma once

#include "foundation/messages/IMessage.h"
#include "foundation/utilities/events/Callback.h"
#include "platform/math/Rect.h"

#include <string>

/// The tutorial asks the booster bar to show a booster's introduction: the bar answers with its
/// entry's rectangle, the entry icon's rectangle, the booster id and a completion callback.
struct TutorialScreenShowMessage : IMessage {
    Callback<void(pr::Rect arrowTarget, pr::Rect animationTarget, std::string boosterId,
                  Callback<void()> done)>
        OnBoosterUiHandleAction;
    std::string BoosterID;
};
