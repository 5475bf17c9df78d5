/*
 * Checks helpers that detach materials from renderers, and how they tell a renderer's own copy
 * from a shared asset by the material's name. The main test puts one asset on three objects, gives
 * two of them their own copy, hides one of those and then clears in two steps.
 */
#include "foundation/utilities/extensions/RendererExtensions.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using RendererExtensionsTest = pr::test::EngineFixture;

// The suite has its own name because GoogleTest does not let TEST and TEST_F share one, and this
// test needs no engine.
TEST(RendererExtensionsNames, OnlyCopiesCountAsClonesOrInstances) {
    struct Case {
        const char* name;
        bool copy;
    };
    // The marker counts with its parentheses: "Pin(Clone)" is a copy, a material simply called
    // "Clone" is not.
    for (const Case& c :
         {Case{"Rope", false}, Case{"Rope (Instance)", true}, Case{"Pin(Clone)", true}, Case{"Clone", false}})
        EXPECT_EQ(RendererExtensions::IsCloneOrInstance(std::make_unique<pr::Material>(c.name).get()), c.copy)
            << c.name;
    EXPECT_FALSE(RendererExtensions::IsCloneOrInstance(nullptr));
}

TEST_F(RendererExtensionsTest, ClearingLetsGoOfCopiesOnActiveRenderersAndNeverTouchesTheSharedAsset) {
    auto asset = std::make_shared<pr::Material>("Pin");
    pr::GameObject& root = pr::GameObject::Create("Root");
    auto& own = root.AddComponent<pr::MeshRendererComponent>("pin", asset);
    pr::GameObject& child = pr::GameObject::Create("Child", &root.GetTransform());
    auto& copied = child.AddComponent<pr::MeshRendererComponent>("pin", asset);
    // GetMaterial gives this renderer its own copy, so the red colour does not reach the asset.
    copied.GetMaterial().SetColor(pr::Color(1, 0, 0));
    pr::GameObject& hidden = pr::GameObject::Create("Hidden", &root.GetTransform());
    auto& inactive = hidden.AddComponent<pr::MeshRendererComponent>("pin", asset);
    // The result is not used; the call is made so that the hidden renderer holds a copy too.
    inactive.GetMaterial();
    hidden.SetActive(false);

    RendererExtensions::ClearSharedMaterials(root);
    EXPECT_EQ(own.SharedMaterial(), asset) << "a shared asset stays bound";
    EXPECT_EQ(copied.SharedMaterial(), nullptr) << "the renderer's copy is let go";
    EXPECT_NE(inactive.SharedMaterial(), nullptr) << "inactive objects are left alone";

    RendererExtensions::ClearMaterials(root);
    EXPECT_EQ(own.SharedMaterial(), nullptr) << "without isShared the renderer's own material goes";
    // The one remaining owner is the local variable; the hidden renderer holds its copy, not the
    // asset.
    EXPECT_EQ(asset.use_count(), 1) << "no renderer holds the asset any more";
    EXPECT_EQ(asset->GetColor(), pr::Color::White()) << "the asset itself is unchanged";
    // The cast picks the overload for a single renderer, which accepts null.
    RendererExtensions::ClearMaterials(static_cast<pr::RendererComponent*>(nullptr));

    RendererExtensions::DestroyWithMaterials(child);
    RunFrames(1);
    // Child is gone after the frame, and Hidden is the one that remains.
    EXPECT_EQ(root.GetTransform().ChildCount(), 1u);
}

} // namespace
