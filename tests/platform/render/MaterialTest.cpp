/*
 * Checks that a material is shared between slots until one slot asks for its own, and that floats,
 * colours and keywords read back as they were set. The fixture binds two slots to one shared
 * pointer, so a write through either slot shows in the other. GetMaterial() is the step that
 * splits a slot off, and binding another material undoes the split.
 */
#include "platform/render/Material.h"
#include "platform/render/MaterialSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace pr {
namespace {

class TwoRopesSharingAMaterial : public ::testing::Test {
protected:
    std::shared_ptr<Material> rope = std::make_shared<Material>("RopeBlue", Color::Blue());
    MaterialSlot first{rope};
    MaterialSlot second{rope};
};

TEST_F(TwoRopesSharingAMaterial, ChangingTheSharedMaterialReachesBoth) {
    first.SharedMaterial()->SetFloat("_RopeLimitFactor", 1);
    first.SharedMaterial()->EnableKeyword("_BOUNCE_OUTLINE");
    EXPECT_EQ(second.SharedMaterial()->GetFloat("_RopeLimitFactor"), 1);
    EXPECT_TRUE(second.SharedMaterial()->IsKeywordEnabled("_BOUNCE_OUTLINE"));
    EXPECT_EQ(rope->GetFloat("_RopeLimitFactor"), 1);
}

TEST_F(TwoRopesSharingAMaterial, OwnMaterialIsOneCopyThatLeavesTheOthersAlone) {
    rope->SetFloat("_RopeLimitFactor", 0.25f);
    // The first call copies the shared material, so a value set before it, 0.25 here, comes along,
    // while what is set on the copy afterwards stays there.
    Material& own = first.GetMaterial();
    EXPECT_EQ(own.Name(), "RopeBlue (Instance)");
    EXPECT_EQ(own.GetFloat("_RopeLimitFactor"), 0.25f);
    own.SetColor(Color::Red());
    own.SetFloat("_RopeLimitFactor", 1);
    EXPECT_EQ(&first.GetMaterial(), &own);
    // Once the copy exists, SharedMaterial() returns it too and no longer `rope`.
    EXPECT_EQ(first.SharedMaterial().get(), &own);
    EXPECT_TRUE(first.HasInstance());
    EXPECT_EQ(rope->GetColor(), Color::Blue());
    EXPECT_EQ(rope->GetFloat("_RopeLimitFactor"), 0.25f);
    EXPECT_EQ(second.SharedMaterial(), rope);
    EXPECT_FALSE(second.HasInstance());
}

TEST_F(TwoRopesSharingAMaterial, BindingAnotherMaterialDropsTheCopy) {
    first.GetMaterial().SetColor(Color::Red());
    auto green = std::make_shared<Material>("RopeGreen", Color::Green());
    first.SetSharedMaterial(green);
    EXPECT_FALSE(first.HasInstance());
    EXPECT_EQ(first.SharedMaterial(), green);
    // The new copy is taken from the material bound now, so nothing of the red one survives.
    EXPECT_EQ(first.GetMaterial().Name(), "RopeGreen (Instance)");
    EXPECT_EQ(green->GetColor(), Color::Green());
}

TEST(MaterialSlot, WithoutAMaterialItsOwnCopyIsADefaultMaterial) {
    MaterialSlot empty;
    EXPECT_EQ(empty.SharedMaterial(), nullptr);
    // Asking creates the copy and binds it, so the null check has to come before this call.
    EXPECT_EQ(empty.GetMaterial().GetColor(), Color::White());
    EXPECT_NE(empty.SharedMaterial(), nullptr);
}

TEST(Material, PropertiesReadBackAndUnsetOnesAreZero) {
    Material m("Slot");
    EXPECT_EQ(m.GetColor(), Color::White());
    EXPECT_FALSE(m.HasFloat("_BounceValue"));
    EXPECT_EQ(m.GetFloat("_BounceValue"), 0);
    m.SetFloat("_BounceValue", 1.5f);
    m.SetFloat("_BounceValue", 3.0f);
    EXPECT_EQ(m.GetFloat("_BounceValue"), 3.0f);
    EXPECT_TRUE(m.HasFloat("_BounceValue"));
    EXPECT_EQ(m.GetColor("_OutlineColor"), Color::Black());
    m.SetColor("_OutlineColor", Color::Gray());
    EXPECT_EQ(m.GetColor("_OutlineColor"), Color::Gray());
    EXPECT_EQ(m.GetColor(), Color::White());
}

TEST(Material, KeywordsSwitchOnOnceAndOff) {
    Material m;
    m.EnableKeyword("_BOUNCE_OUTLINE");
    m.EnableKeyword("_BOUNCE_OUTLINE");
    EXPECT_EQ(m.Keywords().size(), 1u);
    m.DisableKeyword("_BOUNCE_OUTLINE");
    EXPECT_FALSE(m.IsKeywordEnabled("_BOUNCE_OUTLINE"));
    // Switching off a keyword that was never on changes nothing and is no error.
    m.DisableKeyword("_NEVER_ON");
    EXPECT_TRUE(m.Keywords().empty());
}

} // namespace
} // namespace pr
