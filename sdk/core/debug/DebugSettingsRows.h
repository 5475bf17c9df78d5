#pragma once

#include <string>
#include <vector>

namespace quendel {

class Settings;

/// One line of the debug panel's settings page.
struct DebugRow {
    std::string panel, label, value;
    bool operator==(const DebugRow&) const = default;
};

/// What the per-module settings panels show. Keys and tokens are shown only as "set" or "not set";
/// identifiers, switches and server names as they are. Sections of switched-off modules are hidden.
std::vector<DebugRow> DebugSettingsRows(const Settings& settings);

} // namespace quendel
