/*
 * Checks the timing of a message popup opened through the UI manager: full opacity for about a
 * second, a fade to zero, then the completion callback. The fixture builds a canvas with one
 * screen and the popup, and OpenMessage passes the text and a callback as the popup's context.
 * That callback logs the text and closes the popup, so the tests can tell which message finished
 * and that it is the opener that closes it.
 */
#include "foundation/ui/widgets/UIMessagePopup.h"
#include "foundation/ui/UI.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "foundation/ui/widgets/MessagePopupLayout.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "tests/support/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UIMessagePopupTest : public pr::test::UIFixture {
protected:
    UIMessagePopupTest() {
        // Lives until the end of this body, so the scope closes only after the screen, the popup
        // and the manager have been wired together.
        pr::ConstructionScope construction(Scenes().GetLifecycle());
        pr::GameObject& screenObject = pr::UIBuilder::CreateStretched("MainScreen", canvas.GetTransform());
        UIScreen& screen = screenObject.AddComponent<UIScreen>();
        screen.SetScreenName("MainScreen");
        screen.SetContent(&screenObject);
        popup = &BuildMessagePopup(canvas.GetTransform());
        ui = &canvas.GetGameObject().AddComponent<UI>();
        ui->SetInitScreenId("MainScreen");
        ui->SetScreens({&screen});
        ui->SetPopups({popup});
    }
    void OpenMessage(const std::string& text) {
        // The callback holds its own copy of the text, so it can still log it long after
        // OpenMessage has returned. It runs when the fade is over, and the popup goes away only
        // because it calls ClosePopup.
        ui->OpenPopup("MessagePopup", UIMessagePopup::UIContext{text, [this, text] {
                                                                    completed.push_back(text);
                                                                    ui->ClosePopup("MessagePopup");
                                                                }});
    }
    float Alpha() const { return popup->GetGameObject().GetComponent<pr::CanvasGroup>()->Alpha(); }
    std::string Shown() const {
        return popup->GetGameObject()
            .GetTransform()
            .Find("Banner/Message")
            ->GetGameObject()
            .GetComponent<pr::Text>()
            ->GetText();
    }

    pr::Canvas& canvas = MakeCanvas("interface");
    UIPopup* popup = nullptr;
    UI* ui = nullptr;
    std::vector<std::string> completed;
};

TEST_F(UIMessagePopupTest, ShowsAtFullOpacityForASecondThenFadesOutAndReportsTheEnd) {
    OpenMessage("Purchase completed");
    RunFrames(1);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Shown(), "Purchase completed");
    EXPECT_FLOAT_EQ(Alpha(), 1) << "at once";
    // Still just short of the full second, so no fading is allowed yet. The next 0.15 s moves to
    // about 1.1 s, inside the fade, and the last 0.2 s to about 1.3 s, past its end.
    RunSeconds(0.95);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunSeconds(0.15);
    EXPECT_GT(Alpha(), 0.1f);
    EXPECT_LT(Alpha(), 1);
    EXPECT_TRUE(completed.empty());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_THAT(completed, ::testing::ElementsAre("Purchase completed"));
    EXPECT_FALSE(popup->GetGameObject().ActiveInHierarchy()) << "the opener closed it";
}

TEST_F(UIMessagePopupTest, ASecondMessageRestartsTheShowingAndOnlyItsCallbackRuns) {
    OpenMessage("first");
    RunSeconds(0.9);
    // Opened while the first message is still showing, with no close in between.
    OpenMessage("second");
    RunFrames(1);
    EXPECT_EQ(Shown(), "second");
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // By now about 1.85 s have passed since the first message, which alone would have finished at
    // about 1.3 s; an empty list therefore proves its sequence was dropped.
    RunSeconds(0.95);
    EXPECT_TRUE(completed.empty()) << "the first sequence was stopped";
    RunSeconds(0.4);
    EXPECT_THAT(completed, ::testing::ElementsAre("second"));
}

TEST_F(UIMessagePopupTest, DataOfAnotherKindChangesNothing) {
    OpenMessage("kept");
    RunFrames(1);
    // Neither a std::any holding another type nor an empty one may disturb the message: the text
    // stays, and its callback still runs once.
    popup->GetGameObject().GetComponent<UIMessagePopup>()->SetData(std::string("not a context"));
    popup->GetGameObject().GetComponent<UIMessagePopup>()->SetData(std::any());
    EXPECT_EQ(Shown(), "kept");
    RunSeconds(1.4);
    EXPECT_THAT(completed, ::testing::ElementsAre("kept"));
}

} // namespace
