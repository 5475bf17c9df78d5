/*
 * Switches the ice ball on and off together with the effect, passing over a missing ball.
 */
#include "gameplay/hud/booster/TimeFreezeBoosterScreenEffect.h"

void TimeFreezeBoosterScreenEffect::OnEnable() {
    if (pr::GameObject* ball = _iceBall.Get()) ball->SetActive(true);
}

void TimeFreezeBoosterScreenEffect::OnDisable() {
    if (pr::GameObject* ball = _iceBall.Get()) ball->SetActive(false);
}
