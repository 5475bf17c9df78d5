/*
 * Builds the whole interface on an offscreen renderer with a fake economy behind it, and gives the
 * tests helpers to open, tap, look up and photograph it. The constructor lays out the screen, and
 * ShowScreen hands it a context and enables it. From there things move only as frames are run,
 * since a frame polls the injected pointer, and a picture is captured when a frame is drawn. The
 * message log listens for the fixture's whole life, and TearDown takes the parts down in
 * dependency order.
 */
#include "tests/gameplay/hud/HudFixture.h"

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageManager.h"
#include "foundation/messages/TutorialMessages.h"
#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/assets/Resources.h"
#include "platform/render/BuiltinImages.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace hud_tests {

FakeEconomy::FakeEconomy() {
    auto entry = [](std::string id, int level, std::string icon) {
        BoosterEntryConfig config;
        config.BoosterId = std::move(id);
        config.AvailableFromLevelNumber = level;
        config.IconSmall = std::move(icon);
        return config;
    };
    // The unlock levels 2, 4 and 6 all lie below the default level number 7, so the three boosters
    // are available unless a test lowers it.
    boosters = {entry("cut_rope", 2, std::string(GameScreenSprites::Scissors)),
                entry("shuffle", 4, std::string(GameScreenSprites::Fan)),
                entry("freeze_time", 6, std::string(GameScreenSprites::Snowflake))};
    counts = {{"cut_rope", 2}, {"shuffle", 1}, {"freeze_time", 3}};
}

std::int32_t FakeEconomy::GetBoosterCount(const std::string& boosterId) const {
    // Looks the id up without inserting it, so an unknown booster counts as 0 and the map stays as
    // the test set it.
    auto found = counts.find(boosterId);
    return found == counts.end() ? 0 : found->second;
}

void FakeEconomy::RequestUseBooster(const std::string& boosterId) {
    // Written down before the stock check, so a refused request still leaves its "use:" line.
    // Sending one does not lower the count: a stock of 1 stays 1.
    requests.push_back("use:" + boosterId);
    if (GetBoosterCount(boosterId) <= 0) return;
    MessageUseBoosterRequest request;
    request.BoosterId = boosterId;
    MessageManager<MessageUseBoosterRequest>::Dispatch(request);
}

void FakeEconomy::RequestAcquireBooster(const std::string& boosterId) {
    requests.push_back("acquire:" + boosterId);
}

namespace {

// Registers a callback that turns a message of type T into one log line, and returns the function
// that ends the registration. The callback keeps a reference to `lines`, which must outlive it.
template <class T, class F> std::function<void()> Listen(F describe, std::vector<std::string>& lines) {
    typename MessageManager<T>::Function callback(
        [describe, &lines](MessageArg<T> message) { lines.push_back(describe(message)); });
    MessageManager<T>::Register(callback);
    // Keeps a copy of the registered callback, because unregistering needs it again.
    return [callback] { MessageManager<T>::UnRegister(callback); };
}

} // namespace

MessageLog::MessageLog() {
    _unregister.push_back(Listen<MessageBoosterUIScreenShown>(
        [](const MessageBoosterUIScreenShown&) { return std::string("Shown"); }, _lines));
    _unregister.push_back(Listen<MessageBoosterUIScreenActivate>(
        [](const MessageBoosterUIScreenActivate& m) { return "Activate:" + m.BoosterId; }, _lines));
    _unregister.push_back(Listen<MessageBoosterUIActivationCanceled>(
        [](const MessageBoosterUIActivationCanceled& m) { return "Canceled:" + m.BoosterID; }, _lines));
    _unregister.push_back(Listen<MessageUseBoosterResponse>(
        [](const MessageUseBoosterResponse& m) {
            return "Response:" + m.BoosterId + (m.IsUsed ? ":used" : "");
        },
        _lines));
    _unregister.push_back(Listen<MessageGameLevelPause>(
        [](const MessageGameLevelPause& m) { return std::string(m.IsPaused ? "Pause:true" : "Pause:false"); },
        _lines));
}

// The callbacks write into _lines by reference, so they must be unregistered before the members
// are destroyed.
MessageLog::~MessageLog() {
    for (const auto& unregister : _unregister)
        unregister();
}

HudFixture::HudFixture()
    : renderer(pr::SdlRenderer::CreateOffscreen(kWidth, kHeight)),
      ui(std::make_unique<pr::UISystem>(GetEngine())) {
    // Created here and not in the initializer list; it draws through the renderer, which therefore
    // has to exist first and be destroyed last.
    render.emplace(GetEngine(), *renderer);
    // The mesh library is shared by the whole process. It is emptied here and again in TearDown,
    // so no test sees the meshes of another.
    pr::MeshLibrary::Clear();
    BoardMeshes::Register(settings.GameElementsFigures);
    GameScreenSprites::RegisterAll(*renderer);
    ui->SetScreenSize({kWidth, kHeight});
    // Injected presses and releases wait in a queue until this hook polls them, so a tap has no
    // effect before frames run.
    GetEngine().Hooks().Add(pr::FrameHook::InputPoll, [this] { pointer.Poll(); });
    ui->UsePointer(pointer);
    drawer = std::make_unique<pr::UIRenderer>(*renderer);
    drawer->AttachTo(*ui);
    ui->GetLocalization().Load(pr::Resources(pr::test::SourceConfigDir()), "en");
    // Lives until the constructor returns, so the screen is built inside the scope.
    pr::ConstructionScope construction(Scenes().GetLifecycle());
    parts = GameScreenLayout::Build(economy);
}

// The UI system lets go of the drawer first, since it would otherwise point at a destroyed object.
// The board goes down while the interface still exists, then the drawer, the UI and the render
// system; the renderer they use is a member and outlives them.
void HudFixture::TearDown() {
    ui->SetDrawTarget(nullptr);
    ui->SetTextMeasurer(nullptr);
    BoardFixture::TearDown();
    drawer.reset();
    ui.reset();
    render.reset();
    pr::MeshLibrary::Clear();
}

UIContextLevel HudFixture::BareContext(float time) {
    // The fixture shares the timer with the context, so a test can tick or restart the countdown
    // the screen shows. A later call replaces it.
    levelTimer = std::make_shared<SimpleTimer>();
    levelTimer->StartTimer(time);
    UIContextLevel context;
    context.LevelTimer = levelTimer;
    return context;
}

UIContextLevel HudFixture::OpenLevel(const std::string& file) {
    // The level must be loaded and settled before its bounds and camera are read.
    Load(file);
    StartAndSettle();
    UIContextLevel context = BareContext();
    context.LevelGridBounds = Field().GameGridBounds();
    context.LevelCamera = level.Camera;
    // The cast gives null for a level whose field is not a tutorial field, and the context then
    // carries an empty reference.
    context.TutorialGameFieldManager =
        pr::Ref<TutorialGameFieldManager>(dynamic_cast<TutorialGameFieldManager*>(&Field()));
    return context;
}

void HudFixture::ShowScreen(const UIContextLevel& context) {
    // The data goes in before the screen is enabled, so it is there when the screen starts up.
    parts.screen->SetData(std::any(context));
    parts.screen->GetGameObject().SetActive(true);
    RunFrames(2);
}

void HudFixture::HideScreen() {
    parts.screen->GetGameObject().SetActive(false);
    RunFrames(1);
}

pr::GameObject& HudFixture::Find(const std::string& path) const {
    pr::Transform* found = Screen().Find(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return found->GetGameObject();
}

pr::RectTransform& HudFixture::RectAt(const std::string& path) const {
    return static_cast<pr::RectTransform&>(Find(path).GetTransform());
}

// A wrong path throws in Find instead of reading as hidden, so a misspelt name cannot satisfy an
// EXPECT_FALSE.
bool HudFixture::IsShown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }

void HudFixture::TapOn(const pr::RectTransform& rect) {
    const pr::Vector2 center = rect.WorldRect().Center();
    pointer.InjectPress(center);
    pointer.InjectRelease(center);
    // Runs until the queue is empty, which relies on the InputPoll hook. These frames and the 0.4
    // s below also move other animations on, which counts in a test's timing.
    while (pointer.PendingEvents() > 0)
        RunFrames(1);
    // The scalable buttons click when their release animation ends.
    RunSeconds(0.4);
}

UIWidgetGameBoostersCustom& HudFixture::Bar() const {
    return *Find("BoosterBar").GetComponent<UIWidgetGameBoostersCustom>();
}

UIWidgetGameBoosterEntryCustom& HudFixture::EntryOf(const std::string& boosterId) const {
    for (const pr::Ref<UIWidgetGameBoosterEntryCustom>& entry : Bar().Entries())
        if (entry && entry->BoosterId() == boosterId) return *entry;
    throw std::runtime_error("no bar entry for " + boosterId);
}

pr::Image HudFixture::Shot() {
    pr::Image shot;
    // Captures inside the frame-drawn callback, when the picture is complete. The callback refers
    // to the local `shot`, so it is removed before the function returns.
    pr::RenderSystem::ListenerId id =
        render->AddFrameDrawnListener([&](pr::IRenderer&) { shot = renderer->Capture(); });
    RunFrames(1);
    render->RemoveFrameDrawnListener(id);
    return shot;
}

void HudFixture::Save(const pr::Image& shot, const std::string& name) const {
    // "tutorial" becomes hud-tutorial.png. A failed save marks the test as failed but lets it run
    // on.
    EXPECT_TRUE(shot.SavePng(pr::test::ArtifactsDir() / ("hud-" + name + ".png")));
}

} // namespace hud_tests
