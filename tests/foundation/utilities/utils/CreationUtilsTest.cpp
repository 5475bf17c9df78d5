#include "foundation/utilities/utils/CreationUtils.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Utils::CreationUtils;
using CreationUtilsTest = pr::test::EngineFixture;

TEST_F(CreationUtilsTest, DrawSpriteNamesSizesAndColours) {
    auto& parent = pr::GameObject::CreateWith<pr::RectTransform>("Panel");
    parent.GetTransform().SetPosition({500, 500, 0});
    pr::RectTransform& unnamed =
        CreationUtils::DrawSprite(pr::Color::Red(), parent.GetTransform(), {10, 20}, {30, 40});
    EXPECT_EQ(unnamed.GetGameObject().Name(), "Sprite");
    EXPECT_EQ(unnamed.Parent(), &parent.GetTransform());
    EXPECT_EQ(unnamed.SizeDelta(), pr::Vector2(30, 40));
    EXPECT_EQ(unnamed.AnchoredPosition(), pr::Vector2(10, 20));
    EXPECT_EQ(unnamed.GetGameObject().GetComponent<pr::UIImage>()->GetColor(), pr::Color::Red());

    pr::RectTransform& icon = CreationUtils::DrawSprite("coin", parent.GetTransform(), {}, {8, 8}, "Icon");
    EXPECT_EQ(icon.GetGameObject().Name(), "Icon");
    const auto* image = icon.GetGameObject().GetComponent<pr::UIImage>();
    EXPECT_EQ(image->Sprite(), "coin");
    EXPECT_EQ(image->GetColor(), pr::Color::White());
}

TEST_F(CreationUtilsTest, DrawTextUIOverflowsAndAlignsMiddleLeft) {
    auto& parent = pr::GameObject::CreateWith<pr::RectTransform>("Panel");
    pr::Text& label = CreationUtils::DrawTextUI("Score", parent.GetTransform(), {5, 6}, 24, "DejaVuSans");
    EXPECT_EQ(label.GetGameObject().Name(), "Text");
    EXPECT_EQ(label.GetText(), "Score");
    EXPECT_EQ(label.FontSize(), 24);
    EXPECT_EQ(label.Alignment(), pr::TextAnchor::MiddleLeft);
    EXPECT_EQ(label.HorizontalOverflow(), pr::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.VerticalOverflow(), pr::VerticalWrapMode::Overflow);
    auto& rect = static_cast<pr::RectTransform&>(label.GetTransform());
    EXPECT_EQ(rect.AnchoredPosition(), pr::Vector2(5, 6));
    EXPECT_EQ(rect.SizeDelta(), pr::Vector2(0, 0));
}

} // namespace
