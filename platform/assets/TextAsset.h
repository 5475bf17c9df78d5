#pragma once

#include <optional>
#include <string>

namespace pr {

/// A text file of the resources folder, named by its path relative to that folder.
struct TextAsset {
    std::string name;
    std::string text;
};

/// The answer of loading a text: the text, or why it could not be loaded.
struct TextLoadResult {
    std::optional<std::string> text;
    std::string error;
    explicit operator bool() const { return text.has_value(); }
};

} // namespace pr
