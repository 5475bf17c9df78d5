#pragma once

#include "gameplay/hud/booster/BoosterScreenWithHole.h"
#include "gameplay/hud/booster/BoosterScreenWithHoleAndButton.h"
#include "gameplay/hud/booster/TimeFreezeBoosterScreen.h"
#include "gameplay/hud/tutorial/UIBoosterTutorialScreen.h"
#include "gameplay/hud/tutorial/UIPinTutorialScreen.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

/// The pieces of the game screen's layout, each in its own layout file.
namespace GameScreenLayoutParts {
struct Overlays {
    pr::Ref<BoosterScreenWithHole> cutRope;
    pr::Ref<BoosterScreenWithHoleAndButton> shuffle;
    pr::Ref<TimeFreezeBoosterScreen> freeze;
};
/// The three booster overlays, hidden; the freeze's ice ball flies to the countdown `timer`.
Overlays BuildOverlays(pr::Transform& screen, pr::RectTransform& timer);
pr::Ref<UIPinTutorialScreen> BuildPinTutorial(pr::Transform& screen);
pr::Ref<UIBoosterTutorialScreen> BuildBoosterTutorial(pr::Transform& screen);
} // namespace GameScreenLayoutParts
