#pragma once

#include "platform/ui/Text.h"
#include "sdk/core/debug/AbstractDebugSettingsPanel.h"
#include "sdk/core/debug/DebugSettingsRows.h"

#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace quendel {

/// A settings panel drawn as a header and one "label: value" line per row.
class RowsDebugSettingsPanel : public AbstractDebugSettingsPanel {
public:
    static constexpr float HeaderHeight = 22;
    static constexpr float RowHeight = 17;

    float Height() const override;
    /// The lines shown, for tests and the log.
    const std::vector<DebugRow>& Rows() const { return _rows; }

protected:
    /// Replaces the shown rows; no rows hides the panel.
    void Show(const std::string& header, std::vector<DebugRow> rows);

private:
    std::vector<DebugRow> _rows;
    pr::Ref<pr::Text> _header;
    pr::Ref<pr::Text> _lines;
};

/// The rows of one section of the SDK settings (DebugSettingsRows), keys and tokens masked.
class SettingsRowsPanel final : public RowsDebugSettingsPanel {
public:
    explicit SettingsRowsPanel(std::string section) : _section(std::move(section)) {}
    void Initialize() override;

private:
    std::string _section;
};

} // namespace quendel
