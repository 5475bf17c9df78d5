#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/TutorialMessages.h"
#include "gameplay/hud/IInLevelEconomy.h"
#include "gameplay/hud/booster/UIWidgetGameBoosterEntryCustom.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <vector>

/// The booster bar at the bottom of the game screen: one entry per booster of the economy's list.
/// A tap asks to use the booster (or to buy it at 0 stock); a second tap on the requested entry
/// withdraws it.
class UIWidgetGameBoostersCustom : public pr::Component,
                                   public IMessageHandler<MessageBoosterCountUpdated>,
                                   public IMessageHandler<MessageGameLockBooster>,
                                   public IMessageHandler<MessageUseBoosterResponse>,
                                   public IMessageHandler<TutorialScreenShowMessage> {
public:
    /// Makes one entry under the given parent (the entry template).
    using EntryTemplate = std::function<UIWidgetGameBoosterEntryCustom&(pr::Transform& parent)>;

    UIWidgetGameBoostersCustom(EntryTemplate entryTemplate, pr::Ref<pr::Transform> trParentBoosters,
                               IInLevelEconomy& economy)
        : _entryTemplate(std::move(entryTemplate)), _trParentBoosters(std::move(trParentBoosters)),
          _economy(economy) {}

    void Handle(MessageBoosterCountUpdated& message) override;
    void Handle(MessageGameLockBooster& message) override;
    void Handle(MessageUseBoosterResponse& message) override;
    void Handle(TutorialScreenShowMessage message) override;

    const std::vector<pr::Ref<UIWidgetGameBoosterEntryCustom>>& Entries() const {
        return _cachedBoosterWidgets;
    }
    UIWidgetGameBoosterEntryCustom* ActiveEntry() const { return _boosterThatCurrentlyActivated.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntryClick(UIWidgetGameBoosterEntryCustom& entry);
    void ForgetEntries();
    template <class F> void ForEntriesOf(const std::string& boosterId, F action);

    EntryTemplate _entryTemplate;
    pr::Ref<pr::Transform> _trParentBoosters;
    IInLevelEconomy& _economy;
    std::vector<pr::Ref<UIWidgetGameBoosterEntryCustom>> _cachedBoosterWidgets;
    pr::Ref<UIWidgetGameBoosterEntryCustom> _boosterThatCurrentlyActivated;
};
