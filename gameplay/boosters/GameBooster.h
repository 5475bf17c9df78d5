#pragma once

#include "gameplay/level/IGameBooster.h"

#include <memory>
#include <string>

/// The events and id every booster shares. Boosters live in shared ownership: whoever drops the
/// last hold while a booster raises an event does not pull it from under the raise.
class GameBooster : public IGameBooster, public std::enable_shared_from_this<GameBooster> {
public:
    Event<IGameBooster&>& OnBoosterComplete() override { return _onBoosterComplete; }
    Event<IGameBooster&>& OnBoosterActivationStarted() override { return _onBoosterActivationStarted; }
    Event<IGameBooster&>& OnBoosterActivationComplete() override { return _onBoosterActivationComplete; }
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }

protected:
    void RaiseActivationStarted() { Raise(_onBoosterActivationStarted); }
    void RaiseActivationComplete() { Raise(_onBoosterActivationComplete); }
    void RaiseComplete() { Raise(_onBoosterComplete); }

private:
    void Raise(Event<IGameBooster&>& event) {
        std::weak_ptr<GameBooster> weak = weak_from_this();
        std::shared_ptr<GameBooster> keep = weak.lock();
        event.Invoke(*this);
    }

    std::string _id;
    Event<IGameBooster&> _onBoosterComplete;
    Event<IGameBooster&> _onBoosterActivationStarted;
    Event<IGameBooster&> _onBoosterActivationComplete;
};
