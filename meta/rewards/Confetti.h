#pragma once

#include "gameplay/scene/WinEffect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIParticles.h"

/// The win confetti on an interface rectangle: two emitters that shoot from its left and right
/// edges. Hidden between wins.
class Confetti : public WinEffect {
public:
    void SetEmitters(pr::Ref<pr::UIParticles> left, pr::Ref<pr::UIParticles> right);

    /// Shows the object, places the emitters a fifth of the way up its edges and starts them; the
    /// wait before the win message: the shorter emitter's duration over 3, in whole seconds, in ms.
    int PlayEffect() override;
    void StopEffect() override;

private:
    pr::Ref<pr::UIParticles> confetti_L;
    pr::Ref<pr::UIParticles> confetti_R;
};
