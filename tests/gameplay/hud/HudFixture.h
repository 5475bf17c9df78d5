#pragma once

#include "gameplay/hud/GameScreenLayout.h"
#include "gameplay/hud/IInLevelEconomy.h"
#include "gameplay/hud/UIGameScreen.h"
#include "gameplay/hud/booster/UIWidgetGameBoostersCustom.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/scene/UIContextLevel.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hud_tests {

/// The economy as the interface sees it: a booster list, counts and a level number set by the
/// test; a use request goes out as the economy sends it (only with stock), and every request is
/// written down.
class FakeEconomy final : public IInLevelEconomy {
public:
    FakeEconomy();

    const std::vector<BoosterEntryConfig>& BoostersList() const override { return boosters; }
    bool IsBoosterAvailable(const BoosterEntryConfig& config) const override {
        return levelNumber >= config.AvailableFromLevelNumber;
    }
    std::int32_t GetBoosterCount(const std::string& boosterId) const override;
    std::int32_t LevelNumber() const override { return levelNumber; }
    void RequestUseBooster(const std::string& boosterId) override;
    void RequestAcquireBooster(const std::string& boosterId) override;

    std::vector<BoosterEntryConfig> boosters;
    std::map<std::string, int> counts;
    int levelNumber = 7;
    std::vector<std::string> requests;
};

/// The messages the interface sends and answers, written as "Name" or "Name:detail" in the order
/// they went out.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
    std::vector<std::function<void()>> _unregister;
};

/// The game screen laid out on a 540 x 960 interface drawn on the offscreen surface, over a level
/// built by the level builder when a test opens one.
class HudFixture : public board_tests::BoardFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    HudFixture();
    void TearDown() override;

    /// A context with its own countdown and no board.
    UIContextLevel BareContext(float time = 60);
    /// Builds and starts a shipped level and makes its context.
    UIContextLevel OpenLevel(const std::string& file);
    /// Enables the game screen with `context`, as the UI manager opens it.
    void ShowScreen(const UIContextLevel& context);
    void HideScreen();

    pr::Transform& Screen() const { return parts.screen->GetTransform(); }
    pr::GameObject& Find(const std::string& path) const;
    pr::RectTransform& RectAt(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    /// Taps the centre of a rectangle and waits for the delayed click.
    void TapOn(const std::string& path) { TapOn(RectAt(path)); }
    void TapOn(const pr::RectTransform& rect);
    UIWidgetGameBoostersCustom& Bar() const;
    /// The bar's entry of a booster id; fails the test when there is none.
    UIWidgetGameBoosterEntryCustom& EntryOf(const std::string& boosterId) const;

    pr::Image Shot();
    void Save(const pr::Image& shot, const std::string& name) const;

    FakeEconomy economy;
    MessageLog messages;
    std::unique_ptr<pr::SdlRenderer> renderer;
    std::optional<pr::RenderSystem> render;
    std::unique_ptr<pr::UISystem> ui;
    std::unique_ptr<pr::UIRenderer> drawer;
    pr::PointerInput pointer;
    GameScreenParts parts;
    std::shared_ptr<SimpleTimer> levelTimer;
};

} // namespace hud_tests
