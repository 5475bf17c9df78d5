#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

/// The freeze overlay's effect: the ice ball and its flash, moved by the overlay's animation.
class TimeFreezeBoosterScreenEffect : public pr::Component {
public:
    explicit TimeFreezeBoosterScreenEffect(pr::Ref<pr::GameObject> iceBall) : _iceBall(std::move(iceBall)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    pr::Ref<pr::GameObject> _iceBall;
};
