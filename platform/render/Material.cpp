/*
 * Keeps a material's colours and floats as short lists of name and value pairs, and its keywords
 * in a name set. Getters and setters share the two templates below, so both kinds of property
 * follow the same rules. The main colour is an ordinary entry in the colour list.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace pr {
namespace {

// Few properties per material: a linear search beats a map and finds without allocating.
template <typename List> auto FindProperty(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

// Overwrites an existing entry in place and appends otherwise, so a name occurs at most once in a
// list and the first match is the only one.
template <typename Value>
void SetProperty(std::vector<std::pair<std::string, Value>>& list, std::string_view name,
                 const Value& value) {
    auto found = FindProperty(list, name);
    if (found != list.end())
        found->second = value;
    else
        list.emplace_back(std::string(name), value);
}

} // namespace

// Storing the colour here means the main colour property exists from construction on.
Material::Material(std::string name, const Color& color) : _name(std::move(name)) { SetColor(color); }

Color Material::GetColor(std::string_view property) const {
    auto found = FindProperty(_colors, property);
    return found != _colors.end() ? found->second : Color::Black();
}

void Material::SetColor(std::string_view property, const Color& color) {
    SetProperty(_colors, property, color);
}

// Tells a colour that was set to black from one that was not set, which GetColor alone cannot.
bool Material::HasColor(std::string_view property) const {
    return FindProperty(_colors, property) != _colors.end();
}

float Material::GetFloat(std::string_view property) const {
    auto found = FindProperty(_floats, property);
    return found != _floats.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) { SetProperty(_floats, property, value); }

bool Material::HasFloat(std::string_view property) const {
    return FindProperty(_floats, property) != _floats.end();
}

void Material::EnableKeyword(std::string_view keyword) { _keywords.Add(keyword); }

void Material::DisableKeyword(std::string_view keyword) { _keywords.Remove(keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const { return _keywords.Contains(keyword); }

} // namespace pr
