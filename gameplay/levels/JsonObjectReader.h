#pragma once

#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/NumberRange.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reads the members of one JSON object of a data file, typed and range-checked, and refuses what
/// does not fit into the file's error log with the member's path. A member read without a fallback
/// is required. A refused member reads as its fallback (or zero): once anything is refused the
/// whole file is refused, so those values are never used.
class JsonObjectReader {
public:
    using Json = nlohmann::ordered_json;

    /// `value` lies at `path` in the file; a value that is not an object is refused here, and every
    /// member then reads as absent.
    JsonObjectReader(const Json& value, std::string path, DataErrorLog& errors);

    /// Parses a whole file; a text that is not JSON is refused with the parser's reason.
    static std::optional<Json> Parse(std::string_view text, DataErrorLog& errors);
    static std::string MemberPath(std::string_view path, std::string_view key);
    static std::string ItemPath(std::string_view path, size_t index);

    std::string PathOf(std::string_view key) const { return MemberPath(_path, key); }
    DataErrorLog& Errors() const { return _errors; }
    bool Has(std::string_view key) const;

    /// The member, or none when it is absent (refused as missing when `required`).
    const Json* Member(std::string_view key, bool required);
    float Number(std::string_view key, NumberRange range, std::optional<float> fallback = {});
    int Integer(std::string_view key, NumberRange range, std::optional<int> fallback = {});
    bool Flag(std::string_view key, std::optional<bool> fallback = {});
    /// A text that is not empty.
    std::string Text(std::string_view key, std::optional<std::string> fallback = {});
    /// The index in `names` of the member's text.
    size_t Choice(std::string_view key, std::span<const std::string_view> names,
                  std::optional<size_t> fallback = {});
    /// {"x", "y"} and {"x", "y", "z"} objects of finite numbers in `range`.
    pr::Vector2 Vector2(std::string_view key, std::optional<pr::Vector2> fallback = {},
                        NumberRange range = NumberRange::Any());
    pr::Vector3 Vector3(std::string_view key, std::optional<pr::Vector3> fallback = {},
                        NumberRange range = NumberRange::Any());

    /// Whether members nobody asked for are refused (authored data) or ignored (state the engine
    /// writes, which may carry more than the game reads).
    enum class UnknownMembers { Refuse, Ignore };

    /// Reads the object member `key` with `read(reader)`; none when it is absent.
    template <class Read>
    auto Object(std::string_view key, Read&& read, UnknownMembers unknown = UnknownMembers::Refuse)
        -> std::optional<std::invoke_result_t<Read&, JsonObjectReader&>> {
        const Json* member = Member(key, false);
        if (member == nullptr) return std::nullopt;
        return ReadWith(*member, PathOf(key), _errors, read, unknown);
    }

    /// Reads the object member `key`, which must be there, with `read(reader)`.
    template <class Read>
    auto RequiredObject(std::string_view key, Read&& read, UnknownMembers unknown = UnknownMembers::Refuse)
        -> std::invoke_result_t<Read&, JsonObjectReader&> {
        const Json* member = Member(key, true);
        if (member == nullptr) return {};
        return ReadWith(*member, PathOf(key), _errors, read, unknown);
    }

    /// Reads every entry of the list member `key`, each an object, with `read(reader)`; an absent
    /// list reads as empty (refused as missing when `required`).
    template <class Read>
    auto List(std::string_view key, bool required, Read&& read,
              UnknownMembers unknown = UnknownMembers::Refuse)
        -> std::vector<std::invoke_result_t<Read&, JsonObjectReader&>> {
        std::vector<std::invoke_result_t<Read&, JsonObjectReader&>> items;
        const Json* list = ListMember(key, required);
        if (list == nullptr) return items;
        items.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i)
            items.push_back(ReadWith((*list)[i], ItemPath(PathOf(key), i), _errors, read, unknown));
        return items;
    }

    /// Refuses every member that was never asked for, naming the members this object takes, so a
    /// misspelt field is not silently ignored.
    void RefuseUnknownMembers();

private:
    template <class Read>
    static auto ReadWith(const Json& value, std::string path, DataErrorLog& errors, Read& read,
                         UnknownMembers unknown) {
        JsonObjectReader object(value, std::move(path), errors);
        auto result = read(object);
        if (unknown == UnknownMembers::Refuse) object.RefuseUnknownMembers();
        return result;
    }

    const Json* ListMember(std::string_view key, bool required);
    void Refuse(std::string_view key, const Json* value, std::string problem);

    const Json* _object = nullptr;
    std::string _path;
    DataErrorLog& _errors;
    std::vector<std::string> _asked;
};
