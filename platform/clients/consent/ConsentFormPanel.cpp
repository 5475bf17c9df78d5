/*
 * Lays out the consent form from PanelKit pieces and turns a click on either button into a call of
 * onChoice. It neither closes the panel nor stores the choice: the caller keeps the returned root
 * and does both.
 */
#include "platform/clients/consent/ConsentFormPanel.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/scene/GameObject.h"

namespace pr::clients {

GameObject& ConsentFormPanel::Build(std::function<void(bool accepted)> onChoice) {
    GameObject& root = PanelKit::Overlay("ConsentForm");
    // Positions below count from the panel's centre. A height of 520 spans -260 to 260, so the
    // lower button, 64 high at -210, ends at -242.
    Transform& panel = PanelKit::Panel(root.GetTransform(), {460, 520}).GetTransform();
    PanelKit::Label(panel, "Title", "Your privacy choices", 30, PanelKit::kInk, {0, 200}, {400, 60});
    PanelKit::Label(panel, "Body",
                    "We and our partners store and read information on your device to show ads, measure "
                    "them and improve the game. You can change your choice at any time in the game's "
                    "settings.",
                    20, PanelKit::kInk, {0, 40}, {400, 220});
    // Each button holds its own copy of onChoice, which must hold a function.
    PanelKit::FilledButton(panel, kAcceptButton, "Accept all", PanelKit::kAccent, Color::White(), {0, -130},
                           {360, 64}, [onChoice] { onChoice(true); });
    PanelKit::FilledButton(panel, kRejectButton, "Reject all", Color::FromBytes(228, 230, 236),
                           PanelKit::kInk, {0, -210}, {360, 64}, [onChoice] { onChoice(false); });
    return root;
}

} // namespace pr::clients
