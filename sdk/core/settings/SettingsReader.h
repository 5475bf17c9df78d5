#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quendel {

class Settings;

/// Reads the SDK settings asset. Every field is typed and checked on its own: a missing field keeps
/// its code default silently, a wrong one is logged (file, field, value) and keeps its default,
/// and the rest of the asset is still read.
class SettingsReader {
public:
    /// None (and the reason in `error`) when the text is no JSON object at all.
    static std::unique_ptr<Settings> Read(std::string_view text, std::string_view fileName,
                                          std::string& error);
};

} // namespace quendel
