#pragma once

#include "foundation/ui/IDataConsumer.h"
#include "foundation/ui/IDestroyable.h"
#include "foundation/ui/UI.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "platform/scene/Component.h"
#include "tests/support/UIFixture.h"

#include <any>
#include <map>
#include <string>
#include <vector>

/// The context the recording panels accept.
struct TestContext {
    int value = 0;
};

/// A panel's logic that writes "name.OnEnable", "name.OnDisable" and "name.SetData(value)" (or
/// "name.SetData(ignored)" for another context type) into a shared log.
class PanelRecorder : public pr::Component, public IDataConsumer {
public:
    PanelRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void SetData(const std::any& data) override;
    int LastValue() const { return _lastValue; }

protected:
    void OnEnable() override { _log.push_back(_name + ".OnEnable"); }
    void OnDisable() override { _log.push_back(_name + ".OnDisable"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    int _lastValue = -1;
};

/// A screen that is destroyed once hidden and notes when.
class DestroyableRecorder : public pr::Component, public IDestroyable {
public:
    explicit DestroyableRecorder(std::vector<std::string>& log) : _log(log) {}
    void Destroy() override { _log.push_back("Destroy"); }

private:
    std::vector<std::string>& _log;
};

/// The engine and interface fixture with helpers to author a UI manager with recording panels.
class UIManagerFixture : public pr::test::UIFixture {
protected:
    /// A screen on its own (inactive) object under the canvas; its content is that object.
    UIScreen& MakeScreen(const std::string& id);
    UIPopup& MakePopup(const std::string& id);
    /// Wakes the manager with the panels made so far; `init` is the first screen.
    UI& StartManager(const std::string& init, int maxCountHistory = 2,
                     std::vector<UIPanelTemplate> templates = {});
    /// Registers a template that makes a screen (its logic recording under `id`).
    void RegisterScreenTemplate(const std::string& templateName, const std::string& id, bool destroyable);
    /// Records every event of the manager as "Screen:id", "Opened:id", "Closed:id".
    void RecordEvents(UI& ui);
    bool IsShown(const std::string& id) const;

    std::vector<std::string> log;
    std::vector<std::string> events;
    pr::Canvas& canvas = MakeCanvas("interface");
    std::map<std::string, pr::Ref<pr::GameObject>> objects;
    std::vector<UIScreen*> screens;
    std::vector<UIPopup*> popups;
};
