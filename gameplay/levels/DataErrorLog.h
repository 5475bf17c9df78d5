#pragma once

#include "gameplay/levels/DataError.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

/// Collects the refused values of one data file while it is read and checked.
class DataErrorLog {
public:
    explicit DataErrorLog(std::string file) : _file(std::move(file)) {}

    /// Records that the value at `path` (none: the field is missing) is refused for `problem`.
    void Refuse(std::string path, const nlohmann::ordered_json* value, std::string problem);
    /// The same for a value described by the caller as JSON text.
    void RefuseText(std::string path, std::string valueText, std::string problem);

    const std::string& File() const { return _file; }
    bool HasErrors() const { return !_errors.empty(); }
    const std::vector<DataError>& Errors() const { return _errors; }
    std::vector<DataError> TakeErrors() { return std::move(_errors); }

    /// Writes every refusal to the game's log, one line each.
    static void LogRefusal(const std::vector<DataError>& errors);

private:
    std::string _file;
    std::vector<DataError> _errors;
};
