/*
 * Makes the privacy window from its registered template and checks, in portrait and landscape,
 * that the header is tall enough and stays clear of the icon, the description and the column's
 * edges.
 */
#include "sdk/core/privacy/PrivacyWindowLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;

class PrivacyWindowLayoutTest : public sdk_test::SdkFixture {
protected:
    static pr::Rect RectAt(pr::GameObject& root, const std::string& path) {
        // The path is relative to the window's root and must lead to an existing UI object, since
        // the result is used directly.
        return static_cast<pr::RectTransform*>(root.GetTransform().Find(path))->WorldRect();
    }
};

TEST_F(PrivacyWindowLayoutTest, TheHeaderHasRoomForThreeLinesInsideTheDescriptionsColumn) {
    PrivacyWindowLayout::Register(Scenes().Templates());
    pr::GameObject* window = Scenes().Templates().Instantiate(PrivacyWindowLayout::TemplateName);
    ASSERT_NE(window, nullptr);
    // A frame passes before the rectangles are read, so that layout work done per frame is
    // included.
    RunFrames(1);
    for (const char* layout : {"PortraitWindow", "LandscapeWindow"}) {
        const std::string popup = std::string("SafeArea/") + layout + "/Popup";
        const pr::Rect header = RectAt(*window, popup + "/Header");
        const pr::Rect description = RectAt(*window, popup + "/Description");
        const pr::Rect icon = RectAt(*window, popup + "/Icon");
        const auto* text =
            window->GetTransform().Find(popup + "/Header")->GetGameObject().GetComponent<pr::Text>();
        ASSERT_NE(text, nullptr);
        // Three lines at 1.15 times the font size: a size of 40 would need a height of at least
        // 138.
        EXPECT_GE(header.height, 3 * 1.15f * static_cast<float>(text->FontSize())) << layout;
        EXPECT_GT(header.x, description.x + 8)
            << layout << ": the header wraps before the description's edge";
        EXPECT_LT(header.x + header.width, description.x + description.width - 8) << layout;
        // Here y grows upwards, so y + height is the top edge. The header's top stays at least 8
        // units below the icon, and its bottom may touch the description's top but not go under
        // it.
        EXPECT_LE(header.y + header.height, icon.y - 8) << layout << ": a gap under the icon";
        EXPECT_GE(header.y, description.y + description.height)
            << layout << ": no overlap with the description";
    }
}

} // namespace
