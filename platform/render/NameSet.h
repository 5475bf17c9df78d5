#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pr {

/// A small set of names (keywords, triggers) kept in the order they were added; finding one
/// allocates nothing.
class NameSet {
public:
    void Add(std::string_view name) {
        if (!Contains(name)) _names.emplace_back(name);
    }
    void Remove(std::string_view name) {
        std::erase_if(_names, [name](const std::string& n) { return n == name; });
    }
    bool Contains(std::string_view name) const {
        return std::find(_names.begin(), _names.end(), name) != _names.end();
    }
    void Clear() { _names.clear(); }
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

} // namespace pr
