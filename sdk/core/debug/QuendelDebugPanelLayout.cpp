/*
 * Builds the debug panel's object tree in code: an overlay with a title, a close button, a row of
 * tabs and one page under each tab. Build creates the panel component first, because the buttons
 * made later call back into it, and the page helpers hand it the widgets it has to update. A tab's
 * index, its place in PageNames and the page's place in the list given to SetPanels must agree,
 * since the panel picks pages by index. The panel is returned with its first page open, but with
 * the log-level text still empty.
 */
#include "sdk/core/debug/QuendelDebugPanelLayout.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/debug/AvailabilityLabel.h"
#include "sdk/core/debug/ButtonsComponent.h"
#include "sdk/core/debug/ConsentManagerDebugPanel.h"
#include "sdk/core/debug/QuendelDebugPanel.h"
#include "sdk/core/debug/RowsDebugSettingsPanel.h"
#include "sdk/core/debug/SettingsDebugInfo.h"
#include "sdk/core/debug/ToggleButton.h"
#include "sdk/core/debug/VersionLabel.h"

#include <iterator>

namespace quendel {

namespace PanelKit = pr::clients::PanelKit;
namespace Build = pr::UIBuilder;

namespace {
// Positions inside the frame are measured from its middle, so its edges lie at x = -260 and 260
// and at y = -460 and 460.
constexpr pr::Vector2 kPanelSize{520, 920};
constexpr float kColumnWidth = 250;
const pr::Color kTab = pr::Color::FromBytes(214, 220, 232);
// Light enough for the dark caption to read on it.
const pr::Color kTabSelected = pr::Color::FromBytes(150, 190, 245);

/// The settings panels in page order; the consent manager's sits under the privacy panel.
std::vector<SettingsDebugInfo::Template> SettingsTemplates() {
    // These are functions that create a panel when called, not panels; nothing is added to the
    // scene while the list is made.
    std::vector<SettingsDebugInfo::Template> templates;
    auto rows = [](const char* section) {
        // The pointer is captured by value. It stays valid after this function returns because the
        // section names passed in are string literals.
        return [section](pr::RectTransform& parent) -> AbstractDebugSettingsPanel& {
            // Anchors and pivot sit in the parent's top left corner and the size starts at zero,
            // so whoever places the panel gives it its position and size.
            pr::GameObject& object = Build::CreateRect(section, parent, {0, 1}, {0, 1}, {0, 1}, {}, {});
            return object.AddComponent<SettingsRowsPanel>(section);
        };
    };
    templates.push_back(rows("Privacy"));
    // Has its own component type, so it can't go through `rows`; its place in the list puts it
    // right after Privacy.
    templates.push_back([](pr::RectTransform& parent) -> AbstractDebugSettingsPanel& {
        pr::GameObject& object = Build::CreateRect("ConsentManager", parent, {0, 1}, {0, 1}, {0, 1}, {}, {});
        return object.AddComponent<ConsentManagerDebugPanel>();
    });
    // The order of the names is the order of the panels on the page.
    for (const char* section : {"Analytics", "Advertising", "AppLovin", "Amazon", "AppMetrica", "AppsFlyer",
                                "Facebook", "Firebase", "GameAnalytics", "OstrelAnalytics"})
        templates.push_back(rows(section));
    return templates;
}

pr::GameObject& SettingsPage(pr::Transform& pages) {
    pr::GameObject& page = Build::CreateStretched("Settings", pages);
    pr::GameObject& spawn = Build::CreateStretched("Panels", page.GetTransform(), 6);
    // The component gets the inner "Panels" rectangle as the parent for what the templates create,
    // along with the column width. The cast relies on the builder giving its objects a rectangle
    // transform.
    page.AddComponent<SettingsDebugInfo>(
        pr::Ref<pr::RectTransform>(static_cast<pr::RectTransform&>(spawn.GetTransform())),
        SettingsTemplates(), kColumnWidth);
    return page;
}

pr::GameObject& ToolsPage(pr::Transform& pages, QuendelDebugPanel& panel) {
    pr::GameObject& page = Build::CreateStretched("Tools", pages);
    pr::Transform& self = page.GetTransform();
    // Left empty here: the panel writes the level and its colour through this reference, when it
    // is opened and after a press of the button beside it.
    panel.SetLogLevelText(
        pr::Ref<pr::Text>(PanelKit::Label(self, "LogLevel", "", 20, PanelKit::kInk, {-120, 300}, {220, 40})));
    // The handlers on this page capture the panel by reference, which holds because the buttons
    // sit under the same root object as the panel and go when that root is destroyed.
    PanelKit::FilledButton(self, "NextLogLevel", "Log level", PanelKit::kAccent, pr::Color::White(),
                           {120, 300}, {200, 48}, [&panel] { panel.PressLogLevel(); });
    PanelKit::FilledButton(self, "ResetSaves", "Reset saves", pr::Color::FromBytes(210, 90, 60),
                           pr::Color::White(), {-130, 220}, {230, 56}, [&panel] { panel.ResetSaves(); });
    PanelKit::FilledButton(self, "ForceException", "Test crash", pr::Color::FromBytes(150, 40, 40),
                           pr::Color::White(), {130, 220}, {230, 56}, [&panel] { panel.ForceException(); });
    using Kind = VersionLabel::Kind;
    // The three version labels stand at y = 110, 40 and -30; at a height of 56 and a step of 70
    // this leaves 14 between them.
    float y = 110;
    for (Kind kind : {Kind::Application, Kind::Sdk, Kind::Engine}) {
        // Created without text, as VersionLabel is given the kind and is there to supply it.
        PanelKit::Label(self, "Version", "", 18, PanelKit::kInk, {0, y}, {460, 56})
            .GetGameObject()
            .AddComponent<VersionLabel>(kind);
        y -= 70;
    }
    return page;
}
/// One line of the ads page: the ad type's name and its availability label.
AvailabilityLabel& AvailabilityRow(pr::Transform& page, const char* name, float y) {
    // The name covers x from -220 to 0 and the status box from 10 to 210, so the two columns do
    // not touch.
    PanelKit::Label(page, std::string(name) + "Name", name, 18, PanelKit::kInk, {-110, y}, {220, 40});
    pr::GameObject& status = Build::CreateCentered(std::string(name) + "Status", page, {200, 36}, {110, y});
    pr::UIImage& image = Build::AddImage(status, pr::Color(1, 1, 1));
    pr::Text& text =
        Build::AddText(Build::CreateStretched("Text", status.GetTransform()), "", 16, PanelKit::kInk);
    // The caption covers the whole status box; with this off it takes no pointer hits of its own.
    text.SetRaycastTarget(false);
    return status.AddComponent<AvailabilityLabel>(pr::Ref<pr::UIImage>(image), pr::Ref<pr::Text>(text));
}

pr::GameObject& AdsPage(pr::Transform& pages, QuendelDebugPanel& panel) {
    pr::GameObject& page = Build::CreateStretched("Ads", pages);
    pr::Transform& self = page.GetTransform();
    std::vector<QuendelDebugPanel::AvailabilityLabelByAdType> labels;
    // A type added here gets a row and is followed by the panel, but the rows grow down towards
    // the toggle: they stand at y = 330, 280 and 230, the toggle at 170, so a fourth at 180 would
    // overlap it.
    const std::pair<AdType, const char*> types[] = {{AdType::Banner, "Banner"},
                                                    {AdType::Interstitial, "Interstitial"},
                                                    {AdType::RewardedVideo, "Rewarded"}};
    float y = 330;
    for (const auto& [type, name] : types) {
        labels.push_back({type, pr::Ref<AvailabilityLabel>(AvailabilityRow(self, name, y))});
        y -= 50;
    }
    // Made without a click handler; the panel listens to the ToggleButton added to the same object
    // instead.
    pr::Button& autoUpdate = PanelKit::FilledButton(self, "AutoUpdate", "Auto update", pr::Color(0, 1, 0),
                                                    PanelKit::kInk, {0, 170}, {240, 44}, {});
    auto& toggle = autoUpdate.GetGameObject().AddComponent<ToggleButton>();
    // The panel's Start reads the labels and the toggle, so they must be handed over before it
    // runs.
    panel.SetAdsStatus(std::move(labels), pr::Ref<ToggleButton>(toggle));
    // One button of the page, with the panel method it calls held as a member pointer, so that a
    // single loop can make all of them.
    struct Action {
        const char* name;
        const char* caption;
        void (QuendelDebugPanel::*call)();
        pr::Vector2 at;
    };
    // Buttons in a pair are 230 wide and centred at -120 and 120, which leaves 10 between them;
    // the last one stands alone in the middle.
    const Action actions[] = {
        {"ShowInterstitial", "Show interstitial", &QuendelDebugPanel::ShowInterstitial, {-120, 90}},
        {"ShowRewarded", "Show rewarded", &QuendelDebugPanel::ShowRewarded, {120, 90}},
        {"DisplayBanner", "Display banner", &QuendelDebugPanel::DisplayBanner, {-120, 20}},
        {"HideBanner", "Hide banner", &QuendelDebugPanel::HiddeBanner, {120, 20}},
        {"ValidateIntegration", "Check integration", &QuendelDebugPanel::IronSourceValidation, {0, -50}}};
    // The member pointer is copied into each handler, because the table is local and gone by the
    // time a button is pressed.
    for (const Action& action : actions)
        PanelKit::FilledButton(self, action.name, action.caption, PanelKit::kAccent, pr::Color::White(),
                               action.at, {230, 52}, [&panel, call = action.call] { (panel.*call)(); });
    return page;
}
} // namespace

QuendelDebugPanel& QuendelDebugPanelLayout::Build() {
    // One below the kit's usual order, so an overlay at that order is drawn over this panel.
    pr::GameObject& root = PanelKit::Overlay("QuendelDebugPanel", PanelKit::kSortingOrder - 1);
    auto& panel = root.AddComponent<QuendelDebugPanel>();
    pr::Transform& frame = PanelKit::Panel(root.GetTransform(), kPanelSize).GetTransform();
    PanelKit::Label(frame, "Title", "Quendel SDK", 22, PanelKit::kInk, {-100, kPanelSize.y / 2 - 28},
                    {280, 40});
    PanelKit::FilledButton(frame, "Close", "Close", pr::Color::White(), pr::Color::Black(),
                           {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 28}, {110, 40},
                           [&panel] { panel.ClosePanel(); });
    std::vector<pr::Ref<pr::Button>> tabs;
    // Tabs stand at x = -168, 0 and 168 and are 160 wide, leaving gaps of 8. These positions suit
    // three pages; a fourth would be centred at 336, outside the frame.
    for (int i = 0; i < static_cast<int>(std::size(PageNames)); ++i) {
        pr::Button& tab = PanelKit::FilledButton(
            frame, std::string(PageNames[i]) + "Tab", PageNames[i], kTab, PanelKit::kInk,
            {-168 + 168.0f * static_cast<float>(i), kPanelSize.y / 2 - 80}, {160, 40},
            [&panel, i] { panel.OpenView(i); });
        tabs.emplace_back(tab);
    }
    // Has to be on the root, the object where OpenView looks for it to mark the current tab.
    root.AddComponent<ButtonsComponent>(std::move(tabs), kTab, kTabSelected).Select(0);
    // Stretched over the frame, less 16 in width and 120 in height, with its top 110 below the
    // frame's: 504 by 800, starting 10 under the tabs and ending 10 above the lower edge.
    pr::GameObject& pages =
        Build::CreateRect("Pages", frame, {0, 0}, {1, 1}, {0.5f, 1}, {0, -110}, {-16, -120});
    pr::GameObject& settings = SettingsPage(pages.GetTransform());
    pr::GameObject& tools = ToolsPage(pages.GetTransform(), panel);
    pr::GameObject& ads = AdsPage(pages.GetTransform(), panel);
    // Same order as PageNames; swapping two entries would make their tabs open each other's page.
    panel.SetPanels(
        {pr::Ref<pr::GameObject>(settings), pr::Ref<pr::GameObject>(tools), pr::Ref<pr::GameObject>(ads)});
    // Comes after SetPanels, as with an empty list page 0 would be refused and logged. It also
    // hides the other pages, which are created visible.
    panel.OpenView(0);
    return panel;
}

} // namespace quendel
