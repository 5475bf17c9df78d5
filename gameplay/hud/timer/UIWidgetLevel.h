#pragma once

#include "gameplay/hud/IInLevelEconomy.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>

/// The level title of the game screen: a localised word and the level number in a localised format.
class UIWidgetLevel : public pr::Component {
public:
    struct Parts {
        pr::Ref<pr::Text> textLevel;
        std::string localizedTextLevel;
        pr::Ref<pr::Text> textLevelNumber;
        std::string localizedTextLevelNumber;
    };

    UIWidgetLevel(Parts parts, const IInLevelEconomy& economy)
        : _parts(std::move(parts)), _economy(economy) {}

protected:
    void OnEnable() override;

private:
    Parts _parts;
    const IInLevelEconomy& _economy;
};
