#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// One refused value of a data file: the file, where in it (a JSON path such as
/// "ropes[2].elements[0].end"), the value found there and what is wrong with it.
struct DataError {
    std::string File;
    std::string Path;
    /// The value as JSON text, or "missing" when the field is absent.
    std::string Value;
    std::string Problem;

    /// "levels/level_003.json: ropes[2].elements[0].end: no pin has this id (value: "x")".
    std::string Text() const;
    bool operator==(const DataError&) const = default;
};

/// The answer of reading a data file: the whole value, or the list of what is wrong with it; never
/// a value that is only partly read.
template <class T> struct DataResult {
    std::optional<T> Value;
    std::vector<DataError> Errors;

    static DataResult Accepted(T value) { return {std::move(value), {}}; }
    static DataResult Refused(std::vector<DataError> errors) { return {std::nullopt, std::move(errors)}; }
    explicit operator bool() const { return Value.has_value(); }
};
