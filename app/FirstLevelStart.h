#pragma once

#include "gameplay/builder/BuiltLevel.h"
#include "platform/scene/Component.h"

namespace pr {

/// Starts a built level as the level flow will: the field on the level camera, then the colours
/// of level 1. Runs once, before the level's first update, when all its objects are awake.
class FirstLevelStart : public Component {
public:
    explicit FirstLevelStart(BuiltLevel level) : _level(std::move(level)) {}

protected:
    void Start() override;

private:
    BuiltLevel _level;
};

} // namespace pr
