#pragma once

#include "foundation/messages/IMessage.h"
#include "foundation/utilities/events/Callback.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

#include <string>

/// The tutorial asks the booster bar to show a booster's introduction: the bar answers with its
/// entry's rectangle, the entry icon's rectangle (the icon bumps as each flying copy arrives), the booster id
/// and a completion callback.
struct TutorialScreenShowMessage : IMessage {
    Callback<void(pr::Ref<pr::RectTransform> arrowTarget, pr::Ref<pr::RectTransform> animationTarget,
                  std::string boosterId, Callback<void()> done)>
        OnBoosterUiHandleAction;
    std::string BoosterID;
};
