/*
 * Turns a list of label and value rows into a header text and one multi-line text, and reports the
 * height they need. The settings variant gathers the rows of its section when it is initialised
 * and hands them to the base, which stores them, so the height is meaningful after that step.
 * Without rows the panel is switched off and takes no height.
 */
#include "sdk/core/debug/RowsDebugSettingsPanel.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "sdk/core/Quendel.h"

#include <algorithm>

namespace quendel {

namespace PanelKit = pr::clients::PanelKit;

float RowsDebugSettingsPanel::Height() const {
    if (_rows.empty()) return 0;
    // A text that measures less than 17 per row, or is not built yet, still gets that much: three
    // rows give at least 22 + 51 + 6 = 79.
    const pr::Text* lines = _lines.Get();
    const float measured = lines ? lines->PreferredSize(1) : 0;
    return HeaderHeight + std::max(measured, RowHeight * static_cast<float>(_rows.size())) + 6;
}

void RowsDebugSettingsPanel::Show(const std::string& header, std::vector<DebugRow> rows) {
    _rows = std::move(rows);
    GetGameObject().SetActive(!_rows.empty());
    pr::Transform& self = GetGameObject().GetTransform();
    // The two texts are built on the first call, even one without rows; later calls reuse them and
    // replace their content.
    if (!_header.Get()) {
        pr::GameObject& top =
            pr::UIBuilder::CreateRect("Header", self, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, HeaderHeight});
        _header = &pr::UIBuilder::AddText(top, "", 15, PanelKit::kAccent, pr::TextAnchor::MiddleLeft);
        pr::GameObject& body = pr::UIBuilder::CreateRect("Rows", self, {0, 0}, {1, 1}, {0, 1},
                                                         {8, -HeaderHeight}, {-8, -HeaderHeight});
        _lines = &pr::UIBuilder::AddText(body, "", 12, PanelKit::kInk, pr::TextAnchor::UpperLeft);
    }
    std::string text;
    for (const DebugRow& row : _rows)
        text += (text.empty() ? "" : "\n") + row.label + ": " + row.value;
    _header.Get()->SetText(header);
    _lines.Get()->SetText(text);
}

void SettingsRowsPanel::Initialize() {
    std::vector<DebugRow> rows;
    for (DebugRow& row : DebugSettingsRows(Quendel::GetSettings()))
        if (row.panel == _section) rows.push_back(std::move(row));
    Show(_section, std::move(rows));
}

} // namespace quendel
