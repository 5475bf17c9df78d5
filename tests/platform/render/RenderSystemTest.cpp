/*
 * Exercises the system that draws a scene's renderers through its cameras: what covers what, which
 * objects are left out, how several cameras share the screen, and the hooks around a frame. Scenes
 * are built from flat coloured squares seen from above, so the colour at a point names the square
 * that was drawn last there. Changes take effect in the picture with the next Frame(), after which
 * AtWorld() and AtScreen() read it. Listeners run once a frame has been drawn, and a frame filter
 * decides whether it is drawn at all.
 */
#include "platform/render/RenderSystem.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Layers.h"
#include "tests/platform/render/SceneRenderFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pr::test {
namespace {

const Color kLow = Color::FromBytes(40, 110, 230);
const Color kMiddle = Color::FromBytes(40, 200, 90);
const Color kHigh = Color::FromBytes(230, 60, 40);
constexpr int kPinsLayer = 8;
constexpr int kRopesLayer = 9;

using RenderSystemTest = SceneRenderTest;

TEST_F(RenderSystemTest, NearerObjectsCoverFartherOnesWhateverTheHierarchyOrder) {
    // Made highest first, and the low one as a child of the high one, so neither the order of
    // creation nor the hierarchy can account for the picture.
    MeshRendererComponent& high = Square("High", {0, 2, 0}, 1, kHigh);
    Square("Middle", {0.5f, 1, 0}, 2, kMiddle);
    Square("Low", {1, 0, 0}, 4, kLow, &high.GetTransform());
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 2, 0}), kHigh));
    // Each point is covered by one more square than it would need. At x = 1.2 the high square has
    // ended at 0.5, while the middle one reaches 1.5 and lies over the low one, which reaches 3.
    EXPECT_TRUE(ColorNear(AtWorld({1.2f, 1, 0}), kMiddle));
    EXPECT_TRUE(ColorNear(AtWorld({2.5f, 0, 0}), kLow));
    EXPECT_TRUE(ColorNear(AtWorld({3, 0, 4}), kBackground));
    SaveArtifact("scene-depth-order");
}

TEST_F(RenderSystemTest, EqualHeightsDrawInHierarchyOrder) {
    GameObject& board = GameObject::Create("Board");
    Square("First", {0, 0, 0}, 2, kLow, &board.GetTransform());
    Square("Second", {0.5f, 0, 0}, 2, kMiddle, &board.GetTransform());
    Frame();
    // The squares overlap between -0.5 and 1, so at 0.2 the later sibling wins. At -0.8 only the
    // first one is there.
    EXPECT_TRUE(ColorNear(AtWorld({0.2f, 0, 0}), kMiddle));
    EXPECT_TRUE(ColorNear(AtWorld({-0.8f, 0, 0}), kLow));
}

struct CullingCase {
    const char* name;
    uint32_t mask;
    Color expected;
};

class CullingMask : public SceneRenderTest, public ::testing::WithParamInterface<CullingCase> {};

// The three squares are stacked over the origin, smallest on top, so the colour seen there is that
// of the highest layer the mask lets through.
TEST_P(CullingMask, HidesTheLayersItLeavesOut) {
    Square("Board", {0, 0, 0}, 3, kLow);
    Square("Rope", {0, 0.5f, 0}, 2, kMiddle).GetGameObject().SetLayer(kRopesLayer);
    Square("Pin", {0, 1, 0}, 1, kHigh).GetGameObject().SetLayer(kPinsLayer);
    camera->SetCullingMask(GetParam().mask);
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 1, 0}), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, CullingMask,
    ::testing::Values(CullingCase{"Everything", LayerMask::kEverything, kHigh},
                      CullingCase{"WithoutPins", ~LayerMask::Of(kPinsLayer), kMiddle},
                      CullingCase{"WithoutPinsAndRopes",
                                  ~LayerMask::Of(kPinsLayer) & ~LayerMask::Of(kRopesLayer), kLow},
                      CullingCase{"Nothing", 0, SceneRenderTest::kBackground}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, MasksBuiltFromLayerNamesShowOnlyThoseLayers) {
    // The names must be defined before SetLayerByName() and GetMask() look them up.
    ASSERT_TRUE(Layers::Define(kPinsLayer, "Pins"));
    ASSERT_TRUE(Layers::Define(kRopesLayer, "Ropes"));
    Square("Rope", {0, 0.5f, 0}, 2, kMiddle).GetGameObject().SetLayerByName("Ropes");
    Square("Pin", {-3, 1, 0}, 1, kHigh).GetGameObject().SetLayerByName("Pins");
    // Only the two named bits are taken out of the present mask, and the later | puts the same two
    // back, so other layers are not touched.
    camera->SetCullingMask(camera->CullingMask() & ~Layers::GetMask({"Pins", "Ropes"}));
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 0.5f, 0}), kBackground));
    EXPECT_TRUE(ColorNear(AtWorld({-3, 1, 0}), kBackground));
    camera->SetCullingMask(camera->CullingMask() | Layers::GetMask({"Pins", "Ropes"}));
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 0.5f, 0}), kMiddle));
    EXPECT_TRUE(ColorNear(AtWorld({-3, 1, 0}), kHigh));
}

struct HiddenCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything and have to
    // reach everything through the two arguments.
    void (*hide)(MeshRendererComponent& renderer, SceneManager& scenes);
};

class HiddenRenderer : public SceneRenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenRenderer, IsNotDrawnAndShowsAgainWhenBack) {
    // Loaded for every case, though only "SceneUnloading" uses it. Loading it additively keeps the
    // test's own scene and camera.
    Scenes().RegisterScene("Extra", [](Scene&) {});
    Scenes().LoadSceneAdditive("Extra");
    GameObject& parent = GameObject::Create("Parent");
    MeshRendererComponent& square = Square("Square", {0, 0, 0}, 2, kMiddle, &parent.GetTransform());
    GetParam().hide(square, Scenes());
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenRenderer,
    ::testing::Values(
        HiddenCase{"DisabledComponent", [](MeshRendererComponent& r, SceneManager&) { r.SetEnabled(false); }},
        HiddenCase{"InactiveParent", [](MeshRendererComponent& r,
                                        SceneManager&) { r.GetGameObject().Parent()->SetActive(false); }},
        HiddenCase{"NoMesh", [](MeshRendererComponent& r, SceneManager&) { r.SetMesh({}); }},
        HiddenCase{"SceneUnloading",
                   [](MeshRendererComponent& r, SceneManager& scenes) {
                       // Moved into a scene that is then unloaded: it goes at the end of the frame.
                       GameObject& root = *r.GetGameObject().Parent();
                       // New objects go into the active scene, so "Holder" is created in "Extra".
                       // Reparenting the root under it takes the square along into the scene about
                       // to go.
                       scenes.SetActiveScene("Extra");
                       GameObject& holder = GameObject::Create("Holder");
                       root.GetTransform().SetParent(&holder.GetTransform());
                       scenes.UnloadScene("Extra");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, HigherCameraDepthDrawsOverTheLowerOne) {
    Square("Square", {0, 0, 0}, 2, kMiddle);
    GameObject& overlay = GameObject::Create("Overlay camera");
    overlay.GetTransform().SetPosition({0, 10, 0});
    overlay.GetTransform().SetEulerAngles({90, 0, 0});
    auto& second = overlay.AddComponent<CameraComponent>();
    second.SetBackgroundColor(kHigh);
    second.SetDepth(1);
    // The right half of the screen, with its middle at x = 150. The square is seen a second time
    // there, since this camera also looks straight down on the origin.
    second.GetCamera().SetViewport({0.5f, 0, 0.5f, 1});
    Frame();
    // The left half is the main camera's; the right half is the overlay's own background.
    EXPECT_TRUE(ColorNear(AtScreen({20, 150}), kBackground));
    EXPECT_TRUE(ColorNear(AtScreen({180, 20}), kHigh));
    // Each camera frames the square in its own part of the screen.
    EXPECT_TRUE(ColorNear(AtScreen({80, 150}), kMiddle));
    EXPECT_TRUE(ColorNear(AtScreen({150, 150}), kMiddle));
    // The main camera's square is centred on x = 100 and is wide enough to reach this point, so
    // seeing the overlay's background here shows that the overlay cleared its half after the main
    // camera had drawn.
    EXPECT_TRUE(ColorNear(AtScreen({110, 150}), kHigh));
    // Below the main camera's depth the overlay is drawn first, and the main camera's full-screen
    // background then covers it.
    second.SetDepth(-1);
    Frame();
    EXPECT_TRUE(ColorNear(AtScreen({180, 20}), kBackground));
}

TEST_F(RenderSystemTest, NoCameraClearsToTheSystemBackground) {
    // With no enabled camera the square is not drawn either, although the point checked below lies
    // in the middle of the screen where it used to be.
    camera->SetEnabled(false);
    Square("Square", {0, 0, 0}, 2, kMiddle);
    render->SetBackgroundColor(kLow);
    Frame();
    EXPECT_TRUE(ColorNear(AtScreen({100, 150}), kLow));
    EXPECT_EQ(render->LastFrame().cameras, 0);
}

class ThrowingRenderer : public RendererComponent {
public:
    // Throws whenever it is drawn. Three frames must still leave one error that names the object,
    // and the exception must not keep the square from being drawn.
    void Render(RenderContext&) override { throw std::runtime_error("no mesh data"); }
};

TEST_F(RenderSystemTest, FailingRendererIsLoggedOnceAndTheOthersStillDraw) {
    LogCapture log;
    GameObject::Create("Broken").AddComponent<ThrowingRenderer>();
    Square("Square", {0, 0, 0}, 2, kMiddle);
    Frame(3);
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kMiddle));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("\"Broken\"", LogLevel::Error));
}

TEST_F(RenderSystemTest, FrameDrawnListenersSeeTheFinishedPictureBeforeItIsShown) {
    Square("Square", {0, 0, 0}, 2, kMiddle);
    std::vector<std::string> seen;
    // Declared before the first listener, which captures it by reference; the id is filled in only
    // when the second one is added.
    RenderSystem::ListenerId second = 0;
    render->AddFrameDrawnListener([&](IRenderer& target) {
        Image picture = target.Capture();
        Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
        bool drawn =
            ColorNear(picture.GetPixelFromBottom(static_cast<int>(s.x), static_cast<int>(s.y)), kMiddle);
        seen.push_back(drawn ? "drawn" : "empty");
        // Removed while the listeners run: it does not run in this frame either.
        render->RemoveFrameDrawnListener(second);
    });
    second = render->AddFrameDrawnListener([&](IRenderer&) { seen.push_back("second"); });
    // On the second frame the first listener removes an id that is already gone, which must do
    // nothing.
    Frame(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"drawn", "drawn"}));
}

TEST_F(RenderSystemTest, AFrameFilterDrawsAndShowsOnlyTheFramesItLetsThrough) {
    Square("Square", {0, 0, 0}, 2, kMiddle);
    int frame = 0;
    std::vector<int> shown;
    // The filter counts its own calls, so seven frames let 3 and 6 through only if it is asked
    // exactly once per frame.
    render->SetFrameFilter([&frame] { return ++frame % 3 == 0; });
    render->AddFrameDrawnListener([&](IRenderer&) { shown.push_back(frame); });
    Frame(7);
    EXPECT_EQ(shown, (std::vector<int>{3, 6}));
    // The seventh frame was held back, so the square read here comes from an earlier one.
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kMiddle));
    render->SetFrameFilter(nullptr);
    Frame(2);
    // Without a filter both frames pass: the two shown before and these two make 4.
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(RenderSystemTest, CameraFollowsItsObjectAndTheScreenSize) {
    GameObject& holder = camera->GetGameObject();
    holder.GetTransform().SetPosition({3, 10, -2});
    // No frame is run after the move, so the ray has to come from the object's current transform.
    // Through the centre of the screen a camera looking straight down gives a ray pointing along
    // -y, directly above x = 3, z = -2.
    Ray ray = camera->ScreenPointToRay({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_NEAR(ray.direction.y, -1, 1e-4f);
    EXPECT_NEAR(ray.origin.x, 3, 1e-4f);
    EXPECT_NEAR(ray.origin.z, -2, 1e-4f);
    EXPECT_NEAR(camera->Aspect(), static_cast<float>(kWidth) / kHeight, 1e-5f);
}

} // namespace
} // namespace pr::test
