#pragma once

#include "foundation/ui/IDataConsumer.h"
#include "foundation/ui/IPanel.h"
#include "platform/scene/Component.h"

#include <string>

/// A sample panel: showing and hiding switch its own object on and off, data is ignored, and it
/// announces its destruction. No scene of the game uses it.
class PanelExample : public pr::Component, public IPanel, public IDataConsumer {
public:
    void SetId(std::string id) { _id = std::move(id); }

    const std::string& Id() const override { return _id; }
    bool ReleaseOnDestroy() const override { return _releaseOnDestroy; }
    void SetReleaseOnDestroy(bool value) override { _releaseOnDestroy = value; }
    Event<IPanel&>& OnDestroyInvoke() override { return _onDestroyInvoke; }
    pr::Task<void> Show() override;
    pr::Task<void> Hide() override;
    pr::GameObject& PanelObject() const override { return GetGameObject(); }
    void SetData(const std::any&) override {}

protected:
    void OnDestroy() override { _onDestroyInvoke.Invoke(*this); }

private:
    std::string _id;
    bool _releaseOnDestroy = false;
    Event<IPanel&> _onDestroyInvoke;
};
