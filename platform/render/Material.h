#pragma once

#include "platform/math/Color.h"
#include "platform/render/NameSet.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pr {

/// What a renderer draws with: a main colour, named colours and floats (shader properties such
/// as "_RopeLimitFactor"), and keywords that switch effects on ("_BOUNCE_OUTLINE"). Reading a
/// property that was never set gives 0 (black for colours); the main colour starts white.
class Material {
public:
    explicit Material(std::string name = "Material", const Color& color = Color::White());

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The main colour, the property "_Color".
    Color GetColor() const { return GetColor(kMainColor); }
    void SetColor(const Color& color) { SetColor(kMainColor, color); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const;

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasFloat(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return _keywords.Names(); }

    static constexpr std::string_view kMainColor = "_Color";

private:
    std::string _name;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, float>> _floats;
    NameSet _keywords;
};

} // namespace pr
