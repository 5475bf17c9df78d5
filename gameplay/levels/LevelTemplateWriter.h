#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <nlohmann/json.hpp>

#include <string>

/// Writes a level template as the JSON its reader takes back unchanged, leaving out every field
/// that holds its default, so files stay as short as their authors wrote them.
class LevelTemplateWriter {
public:
    static nlohmann::ordered_json ToJson(const LevelTemplate& level);
    /// The laid-out text of a level file.
    static std::string Write(const LevelTemplate& level);
};
