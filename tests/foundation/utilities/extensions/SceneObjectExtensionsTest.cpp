/*
 * Checks helpers for finding and adding components, creating objects from templates, and handling
 * layers and transparency. Most tests build a small tree with Node, whose Part components carry an
 * id, so a result can be compared by name. The template test registers its own template first,
 * because InstantiateInParent finds templates by name.
 */
#include "foundation/utilities/extensions/SceneObjectExtensions.h"
#include "foundation/utilities/extensions/ColliderExtensions.h"
#include "foundation/utilities/extensions/GraphicExtensions.h"

#include "platform/log/LogCapture.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Carries nothing but an id, so a test can tell which of several components of one type was found.
struct Part final : pr::Component {
    explicit Part(std::string id_ = {}) : id(std::move(id_)) {}
    std::string id;
};

using SceneObjectExtensionsTest = pr::test::EngineFixture;

// Creates an object with one Part for each id, in the order given. A null parent makes it a root.
pr::GameObject& Node(const char* name, pr::GameObject* parent, std::initializer_list<const char*> parts) {
    auto& object = pr::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    for (const char* id : parts)
        object.AddComponent<Part>(id);
    return object;
}

TEST_F(SceneObjectExtensionsTest, ChildHierarchyListsOwnThenDepthFirst) {
    auto& root = Node("Root", nullptr, {"root1", "root2"});
    auto& first = Node("First", &root, {"first"});
    // This child is inactive and must still appear in the list.
    Node("FirstChild", &first, {"firstChild"}).SetActive(false);
    Node("Second", &root, {"second"});
    std::string order;
    for (Part* part : SceneObjectExtensions::GetComponentsInChildHierarchy<Part>(&root))
        order += part->id + " ";
    // A branch is finished before the next sibling starts, so firstChild comes before second.
    EXPECT_EQ(order, "root1 root2 first firstChild second ");
    EXPECT_TRUE(SceneObjectExtensions::GetComponentsInChildHierarchy<Part>(nullptr).empty());
}

TEST_F(SceneObjectExtensionsTest, ComponentInChildrenWithInactiveOnlyWhenAsked) {
    auto& root = Node("Root", nullptr, {});
    auto& hidden = Node("Hidden", &root, {"hidden"});
    hidden.SetActive(false);
    // The only Part sits on an inactive child, so the search without inactive objects finds
    // nothing.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildren<Part>(root, false), nullptr);
    ASSERT_NE(SceneObjectExtensions::GetComponentInChildren<Part>(root, true), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildren<Part>(root, true)->id, "hidden");
}

TEST_F(SceneObjectExtensionsTest, EnsureComponentAddsOnlyWhenMissing) {
    auto& object = Node("Object", nullptr, {});
    Part& added = SceneObjectExtensions::EnsureComponent<Part>(object);
    // The second call must return the same component; the count of 1 below confirms that no other
    // was added.
    EXPECT_EQ(&SceneObjectExtensions::EnsureComponent<Part>(object), &added);
    EXPECT_EQ(object.GetComponents<Part>().size(), 1u);
}

TEST_F(SceneObjectExtensionsTest, InstantiateInParentResetsThePlacementAndCanKeepOffsets) {
    Scenes().Templates().Register("Card", [](pr::GameObject& root) {
        auto& rect = root.ReplaceTransform<pr::RectTransform>();
        // The anchors stretch the card over its whole parent, and the offsets leave a border of 10
        // on each side. These are the values that must survive when offsets are kept.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({10, 10});
        rect.SetOffsetMax({-10, -10});
        root.AddComponent<Part>("card");
        // The template is inactive, so the active card further down shows that InstantiateInParent
        // switches it on.
        root.SetActive(false);
    });
    auto& parentObject = pr::GameObject::CreateWith<pr::RectTransform>("Panel");
    auto& parent = static_cast<pr::RectTransform&>(parentObject.GetTransform());
    parent.SetSizeDelta({200, 200});
    // The panel stands away from the origin, so a card placed by world position would not pass for
    // one placed at local zero.
    parent.SetPosition({50, 60, 0});

    // The last argument asks for the template's offsets to be kept through the reset.
    pr::GameObject* card = SceneObjectExtensions::InstantiateInParent("Card", parent, true);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_EQ(&card->GetTransform().Parent()->GetGameObject(), &parentObject);
    auto* rect = SceneObjectExtensions::ConvertToRectTransform(*card);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->OffsetMin(), pr::Vector2(10, 10));
    EXPECT_EQ(rect->OffsetMax(), pr::Vector2(-10, -10));
    EXPECT_EQ(card->GetTransform().LocalScale(), pr::Vector3::One());

    // The typed form returns the component on the new object. Offsets are not asked for here, so
    // the local position ends at zero.
    Part* part = SceneObjectExtensions::InstantiateInParent<Part>("Card", parent);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetTransform().LocalPosition(), pr::Vector3());

    pr::LogCapture log;
    // An unknown template name gives null and an error in the log, not an exception.
    EXPECT_EQ(SceneObjectExtensions::InstantiateInParent("Missing", parent), nullptr);
    EXPECT_TRUE(log.Contains("No template named Missing", pr::LogLevel::Error));
}

TEST_F(SceneObjectExtensionsTest, EmptyChildSitsAtItsParentsPlace) {
    auto& parent = Node("Parent", nullptr, {});
    parent.GetTransform().SetPosition({3, 4, 5});
    pr::GameObject& child = SceneObjectExtensions::CreateEmptyChild(parent.GetTransform(), "Child");
    EXPECT_EQ(child.Name(), "Child");
    // The child has no offset of its own, so its world position equals the parent's.
    EXPECT_EQ(child.GetTransform().Position(), pr::Vector3(3, 4, 5));
    // An object with a plain transform gives null here, so callers have to check the result.
    EXPECT_EQ(SceneObjectExtensions::ConvertToRectTransform(child), nullptr);
}

TEST_F(SceneObjectExtensionsTest, LayersByNameAndMask) {
    // Passes when the layer is newly defined and also when the name already stands at 9, since
    // layers are not tied to one object or scene.
    ASSERT_TRUE(pr::Layers::Define(9, "Pins") || pr::Layers::NameToLayer("Pins") == 9);
    auto& object = Node("Pin", nullptr, {});
    Part& part = object.AddComponent<Part>();
    SceneObjectExtensions::ChangeLayerTo(object, "Pins");
    EXPECT_EQ(object.Layer(), 9);
    // The mask has one bit per layer: layer 9 matches 1 << 9, which is 512, and fails against a
    // mask with every bit but that one.
    EXPECT_TRUE(SceneObjectExtensions::IsMatchLayerMask(object, 1u << 9));
    EXPECT_FALSE(SceneObjectExtensions::IsMatchLayerMask(object, ~(1u << 9)));
    EXPECT_TRUE(ColliderExtensions::IsLayer(part, "Pins"));
    EXPECT_FALSE(ColliderExtensions::IsLayer(part, "Default"));
    EXPECT_TRUE(ColliderExtensions::IsAnyOfLayer(part, {"Default", "Pins"}));
    // An unknown name in the list simply does not match, whereas ChangeLayerTo throws for one.
    EXPECT_FALSE(ColliderExtensions::IsAnyOfLayer(part, {"Default", "NoSuchLayer"}));
    EXPECT_THROW(SceneObjectExtensions::ChangeLayerTo(object, "NoSuchLayer"), std::invalid_argument);
    // The call is given a component but switches off the object that carries it.
    SceneObjectExtensions::SetObjectActive(part, false);
    EXPECT_FALSE(SceneObjectExtensions::IsActiveInHierarchy(object));
}

TEST_F(SceneObjectExtensionsTest, SetAlphaKeepsTheColour) {
    auto& object = pr::GameObject::CreateWith<pr::RectTransform>("Image");
    auto& image = object.AddComponent<pr::UIImage>();
    image.SetColor(pr::Color(0.2f, 0.4f, 0.6f, 1));
    // Only the fourth part changes, from 1 to 0.25; red, green and blue stay.
    GraphicExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), pr::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

} // namespace
