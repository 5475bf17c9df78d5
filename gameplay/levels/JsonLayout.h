#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// Lays out JSON for data files that people read and compare: a value whose one-line form is
/// short stays on one line ({"x": 1, "y": 0, "z": 2}), anything longer gets one member per line.
class JsonLayout {
public:
    static std::string Format(const nlohmann::ordered_json& value);
    /// The JSON number that prints as the shortest text reading back as `value`, so 0.65f is
    /// written "0.65" rather than "0.6499999761581421".
    static nlohmann::ordered_json Number(float value);
};
