/*
 * Builds the object trees of the debug console and of the floating widgets in code. The console is
 * assembled in order: tab buttons, then the pages, then the component that switches between them,
 * so the buttons look that component up when they are clicked. Small helpers make the lines,
 * values and toggles the pages are composed of. Much of the live behaviour comes from components
 * attached to these objects, several of which write into the text on their own object. Floating
 * widgets hang on the shared debug overlay and not on the console, so closing the console leaves
 * them in place.
 */
#include "sdk/core/debug/game/DebugConsoleLayout.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/debug/ButtonsComponent.h"
#include "sdk/core/debug/DebugOverlay.h"
#include "sdk/core/debug/FpsCounter.h"
#include "sdk/core/debug/QuendelConsole.h"
#include "sdk/core/debug/QuendelDebugPanel.h"
#include "sdk/core/debug/VersionLabel.h"
#include "sdk/core/debug/game/CleanMemoryButton.h"
#include "sdk/core/debug/game/ConsoleLogPage.h"
#include "sdk/core/debug/game/DebugConsolePanel.h"
#include "sdk/core/debug/game/EnableDebugPanelWidget.h"
#include "sdk/core/debug/game/FPSCounter.h"
#include "sdk/core/debug/game/ForceCrashButton.h"
#include "sdk/core/debug/game/LogNotification.h"
#include "sdk/core/debug/game/PanelWidget.h"
#include "sdk/core/debug/game/SelectWidgetByToggleGroup.h"
#include "sdk/core/debug/game/UsedMemory.h"

namespace DebugPanel {

namespace PanelKit = pr::clients::PanelKit;
namespace Build = pr::UIBuilder;

namespace {
const pr::Color kTab = pr::Color::FromBytes(214, 220, 232);
// Light enough for the dark caption to read on it.
const pr::Color kTabSelected = pr::Color::FromBytes(150, 190, 245);
const pr::Color kWidget(0.1f, 0.12f, 0.18f, 0.85f);
constexpr pr::Vector2 kPanelSize{520, 920};
// Clears both rows of tabs: the second row is centred at 338 and 38 high, so it ends at 319, which
// is 141 below the panel's top edge at 460.
constexpr float kPageTop = -150;

/// A text filling `parent` from the top, wrapped, small.
pr::Text& PageText(pr::Transform& parent, int fontSize = 12) {
    pr::GameObject& object = Build::CreateStretched("Text", parent, 8);
    pr::Text& text = Build::AddText(object, "", fontSize, PanelKit::kInk, pr::TextAnchor::UpperLeft);
    text.SetHorizontalOverflow(pr::HorizontalWrapMode::Wrap);
    // The text covers its parent, so it must not take the pointer from what lies behind it.
    text.SetRaycastTarget(false);
    return text;
}

/// A line of the system and versions pages, `row` lines below the top.
pr::GameObject& Line(pr::Transform& page, const char* name, int row, float height = 34) {
    // Rows are 40 apart and 34 high by default, which leaves 6 between them; row 3 starts at 10 +
    // 120 = 130 below the top. The line is 24 narrower than the page, 12 on either side.
    return Build::CreateRect(name, page, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10 - row * 40.0f}, {-24, height});
}

pr::Text& LineText(pr::GameObject& line, const std::string& text, int fontSize = 16) {
    pr::Text& label = Build::AddText(line, text, fontSize, PanelKit::kInk, pr::TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    return label;
}

/// A caption at the left of a line and a value text at the right half.
pr::Text& ValueOnLine(pr::Transform& page, const char* name, int row, const std::string& caption) {
    pr::GameObject& line = Line(page, name, row);
    LineText(line, caption);
    // The value has an object of its own so that a caller can attach a component such as
    // FPSCounter, which looks for the text on its own object and would otherwise overwrite the
    // caption.
    pr::GameObject& value =
        Build::CreateRect("Value", line.GetTransform(), {0.5f, 0}, {1, 1}, {0, 0.5f}, {}, {});
    return LineText(value, "");
}

pr::Toggle& WidgetToggle(pr::Transform& page, const char* name, int row, const std::string& caption) {
    pr::GameObject& line = Line(page, name, row);
    pr::GameObject& box =
        Build::CreateRect("Box", line.GetTransform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {}, {30, 30});
    // The box takes the pointer for the toggle; the mark drawn over it does not, so a click on the
    // mark still lands on the box.
    Build::AddImage(box, kTab).SetRaycastTarget(true);
    pr::Toggle& toggle = box.AddComponent<pr::Toggle>();
    pr::GameObject& check = Build::CreateCentered("Check", box.GetTransform(), {18, 18});
    pr::UIImage& mark = Build::AddImage(check, kTabSelected);
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    LineText(line, caption);
    return toggle;
}

pr::GameObject& LogPage(pr::Transform& content, ConsoleLogPage::Filter filter, const char* name) {
    pr::GameObject& page = Build::CreateStretched(name, content);
    // The text is made first and handed over by reference; the page component fills it when it is
    // enabled.
    page.AddComponent<ConsoleLogPage>(filter, pr::Ref<pr::Text>(PageText(page.GetTransform())));
    return page;
}

pr::GameObject& WholeLogPage(pr::Transform& content) {
    pr::GameObject& page = Build::CreateStretched("Log", content);
    // Leaves 60 free at the bottom for the button. The page is 920 - 160 = 760 high, so its bottom
    // is at -380 and the area ends at -320, while the button spans -372 to -328.
    pr::GameObject& area =
        Build::CreateRect("Area", page.GetTransform(), {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -60});
    auto& console =
        page.AddComponent<quendel::QuendelConsole>(pr::Ref<pr::Text>(PageText(area.GetTransform())));
    // The click handler keeps a reference and resolves it at the click, so a console component
    // that is gone by then is skipped.
    pr::Ref<quendel::QuendelConsole> target(console);
    PanelKit::FilledButton(page.GetTransform(), "Clean", "Clean", PanelKit::kQuiet, pr::Color::White(),
                           {0, -350}, {160, 44}, [target] {
                               if (quendel::QuendelConsole* live = target.Get()) live->CleanConsole();
                           });
    return page;
}

pr::GameObject& SystemPage(pr::Transform& content) {
    pr::GameObject& page = Build::CreateStretched("System", content);
    pr::Transform& self = page.GetTransform();
    // The components go on the value's object, where they find the text to write to.
    ValueOnLine(self, "GameFps", 0, "Game FPS").GetGameObject().AddComponent<FPSCounter>();
    ValueOnLine(self, "SdkFps", 1, "SDK FPS").GetGameObject().AddComponent<quendel::FpsCounter>();
    ValueOnLine(self, "Memory", 2, "Used memory").GetGameObject().AddComponent<UsedMemory>();
    pr::Text& errors = ValueOnLine(self, "Errors", 3, "Errors logged");
    pr::Text& warnings = ValueOnLine(self, "Warnings", 4, "Warnings logged");
    auto& counts = page.AddComponent<LogNotification>(pr::Ref<pr::Text>(errors), pr::Ref<pr::Text>(warnings));
    pr::Ref<LogNotification> counter(counts);
    // Stands in the place of row 5: its centre is 230 below the top of the 760 high page, so it
    // spans 210 to 250, after row 4 ends at 204 and before the title starts at 290.
    PanelKit::FilledButton(self, "ResetCounts", "Reset counts", PanelKit::kQuiet, pr::Color::White(),
                           {0, 150}, {200, 40}, [counter] {
                               if (LogNotification* live = counter.Get()) live->ResetLogCount();
                           });
    LineText(Line(self, "WidgetsTitle", 7), "Floating widgets", 18);
    const std::pair<WidgetType, const char*> kinds[] = {{WidgetType::Console, "Console opener"},
                                                        {WidgetType::Fps, "Frame rate"},
                                                        {WidgetType::Memory, "Memory"},
                                                        {WidgetType::LogCounts, "Log counts"}};
    std::vector<SelectWidgetByToggleGroup::Entry> entries;
    // The toggles follow the title on row 7 and take rows 8 to 11.
    int row = 8;
    for (const auto& [type, caption] : kinds) {
        pr::Toggle& toggle = WidgetToggle(self, caption, row++, caption);
        // A lambda cannot capture a structured binding before C++20, so the type is copied into a
        // plain variable first.
        const WidgetType kind = type;
        // The template is stored and not run here: a widget is built when Show is called and none
        // is held. The build function is passed with its type bound, so the component needs no
        // knowledge of the layout.
        auto& widget = toggle.GetGameObject().AddComponent<EnableDebugPanelWidget>(
            kind, [kind]() -> PanelWidget& { return DebugConsoleLayout::BuildPanelWidget(kind); });
        entries.push_back({pr::Ref<pr::Toggle>(toggle), pr::Ref<EnableDebugPanelWidget>(widget)});
    }
    // Added last because it takes over the finished list that pairs a toggle with its widget
    // switch.
    page.AddComponent<SelectWidgetByToggleGroup>(std::move(entries));
    return page;
}

pr::GameObject& VersionsPage(pr::Transform& content) {
    pr::GameObject& page = Build::CreateStretched("Versions", content);
    using Kind = quendel::VersionLabel::Kind;
    int row = 0;
    for (Kind kind : {Kind::Application, Kind::Sdk, Kind::Engine, Kind::Build}) {
        pr::GameObject& line = Line(page.GetTransform(), "Version", row, 60);
        // A version is shown under its caption, in a block 60 high, so a block uses two row steps:
        // blocks start 80 apart and 20 stays free between them.
        row += 2;
        // The empty text must exist on the line itself, because VersionLabel looks for it there
        // when it starts and writes nothing if it is missing.
        LineText(line, "");
        line.AddComponent<quendel::VersionLabel>(kind);
    }
    return page;
}

pr::GameObject& ToolsPage(pr::Transform& content) {
    pr::GameObject& page = Build::CreateStretched("Tools", content);
    pr::Transform& self = page.GetTransform();
    PanelKit::FilledButton(self, "SdkPanel", "SDK debug panel", PanelKit::kAccent, pr::Color::White(),
                           {0, 250}, {300, 56}, [] { quendel::QuendelDebugPanel::Open(); });
    // The click callback is left empty because CleanMemoryButton connects itself to the button on
    // the same object when it awakes.
    PanelKit::FilledButton(self, "CleanMemory", "Clean memory", PanelKit::kQuiet, pr::Color::White(),
                           {0, 170}, {300, 56}, {})
        .GetGameObject()
        .AddComponent<CleanMemoryButton>();
    PanelKit::FilledButton(self, "ForceCrash", "Force crash", pr::Color::FromBytes(150, 40, 40),
                           pr::Color::White(), {0, 90}, {300, 56}, {})
        .GetGameObject()
        .AddComponent<ForceCrashButton>();
    return page;
}

} // namespace

DebugConsolePanel& DebugConsoleLayout::Build() {
    // The order is three under kSortingOrder, which lets overlays that use that order appear above
    // the console.
    pr::GameObject& root = PanelKit::Overlay("DebugConsole", PanelKit::kSortingOrder - 3);
    pr::Transform& panel = PanelKit::Panel(root.GetTransform(), kPanelSize).GetTransform();
    PanelKit::Label(panel, "Title", "Debug console", 22, PanelKit::kInk, {-80, kPanelSize.y / 2 - 28},
                    {320, 40});
    // The tab buttons reach the console through the root object, which outlives them.
    pr::Ref<pr::GameObject> rootRef(root);
    std::vector<pr::Ref<pr::Button>> buttons;
    for (size_t i = 0; i < DebugConsolePanel::TabNames.size(); ++i) {
        // Four tabs to a row, 126 apart and 120 wide. Tab 5, for example, is the second of the
        // second row: x = -189 + 126 = -63 and y = 460 - 78 - 44 = 338.
        const float x = -189 + 126 * static_cast<float>(i % 4);
        const float y = kPanelSize.y / 2 - 78 - 44 * static_cast<float>(i / 4);
        const int tab = static_cast<int>(i);
        // The console component does not exist yet at this point, so the handler captures the root
        // and the tab number and finds the component at the click.
        pr::Button& button = PanelKit::FilledButton(
            panel, std::string(DebugConsolePanel::TabNames[i]), std::string(DebugConsolePanel::TabNames[i]),
            kTab, PanelKit::kInk, {x, y}, {120, 38}, [rootRef, tab] {
                if (pr::GameObject* live = rootRef.Get())
                    if (auto* consolePanel = live->GetComponent<DebugConsolePanel>())
                        consolePanel->ShowTab(tab);
            });
        if (pr::Text* caption = button.GetGameObject().GetComponentInChildren<pr::Text>())
            caption->SetFontSize(15);
        buttons.emplace_back(button);
    }
    // Starts 150 below the panel's top and is 160 shorter than the panel, which leaves 10 at the
    // bottom.
    pr::GameObject& content =
        Build::CreateRect("Pages", panel, {0, 0}, {1, 1}, {0.5f, 1}, {0, kPageTop}, {-20, kPageTop - 10});
    pr::Transform& pages = content.GetTransform();
    DebugConsolePanel::Parts parts;
    using Filter = ConsoleLogPage::Filter;
    // The order must match DebugConsolePanel::TabNames, since a tab shows the page with the same
    // index: System is entry 4 in both. A braced list is evaluated from left to right, so the
    // pages are also created in this order.
    for (pr::GameObject* page :
         {&WholeLogPage(pages), &LogPage(pages, Filter::Warnings, "Warnings"),
          &LogPage(pages, Filter::Errors, "Errors"), &LogPage(pages, Filter::Sdk, "SDK"), &SystemPage(pages),
          &VersionsPage(pages), &ToolsPage(pages), &LogPage(pages, Filter::GameEvents, "GameEvents")})
        parts.pages.emplace_back(*page);
    // The tab component comes first because the console receives a reference to it in its parts,
    // which are moved away on the next line.
    parts.tabs = root.AddComponent<quendel::ButtonsComponent>(std::move(buttons), kTab, kTabSelected);
    DebugConsolePanel& console = root.AddComponent<DebugConsolePanel>(std::move(parts));
    PanelKit::FilledButton(panel, "Close", "Close", pr::Color::White(), pr::Color::Black(),
                           {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 28}, {110, 40}, [rootRef] {
                               // Destroying the root takes the whole console with it, tabs and
                               // pages included.
                               if (pr::GameObject* live = rootRef.Get()) live->Destroy();
                           });
    // Leaves the first page active and the others inactive, and selects the matching tab button,
    // before the caller gets the console.
    console.ShowTab(0);
    return console;
}

PanelWidget& DebugConsoleLayout::BuildPanelWidget(WidgetType type) {
    // The parent is the overlay canvas, so the widget does not depend on the console page whose
    // toggle asked for it.
    pr::RectTransform& overlay = quendel::DebugOverlay::Canvas();
    pr::GameObject& object =
        Build::CreateRect("PanelWidget", overlay, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {120, 44});
    Build::AddImage(object, kWidget).SetRaycastTarget(true);
    // The content sits on a child object: counters write to the text there, while PanelWidget goes
    // on the outer object with the background image.
    pr::GameObject& face = Build::CreateStretched("Face", object.GetTransform(), 4);
    // This caption is the final one for the console opener; the frame rate counter replaces it
    // with its own text.
    pr::Text& text = Build::AddText(face, "Console", 15, pr::Color::White());
    text.SetRaycastTarget(false);
    switch (type) {
    case WidgetType::Console:
        break;
    case WidgetType::Fps:
        face.AddComponent<FPSCounter>();
        break;
    case WidgetType::Memory:
        face.AddComponent<UsedMemory>();
        break;
    case WidgetType::LogCounts: {
        // Errors on the left half, warnings on the right.
        text.SetColor(pr::Color(1, 0.45f, 0.4f));
        text.SetAlignment(pr::TextAnchor::MiddleLeft);
        // The second text spans the same face and is set apart by its right alignment, so the face
        // needs no split into two rectangles.
        pr::GameObject& right = Build::CreateStretched("Warnings", face.GetTransform());
        pr::Text& warnings =
            Build::AddText(right, "", 15, pr::Color(1, 0.85f, 0.3f), pr::TextAnchor::MiddleRight);
        warnings.SetRaycastTarget(false);
        face.AddComponent<LogNotification>(pr::Ref<pr::Text>(text), pr::Ref<pr::Text>(warnings));
        break;
    }
    }
    // The height grows by 54 with the numeric value of the type, so kinds do not start on top of
    // one another: value 2 gives 300 + 108 = 408. With widgets 44 high this leaves 10 between
    // neighbours.
    const float slot = static_cast<float>(static_cast<int>(type));
    return object.AddComponent<PanelWidget>(type, pr::Vector2{70, 300 + 54 * slot});
}

} // namespace DebugPanel
