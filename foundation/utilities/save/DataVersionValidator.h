#pragma once

#include "foundation/utilities/save/IVersionConverter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Decides whether a stored record needs converting to the code version and walks the chain of
/// converters of its key to get there.
class DataVersionValidator {
public:
    using ConverterList = std::vector<std::unique_ptr<IVersionConverter>>;
    using ConverterMap = std::map<std::string, ConverterList, std::less<>>;

    struct CheckResult {
        std::string Json;
        bool IsConverted = false;
    };

    explicit DataVersionValidator(ConverterMap converters);

    /// No version (or an empty one): converted upward. Otherwise compared with `codeVersion`: equal
    /// answers the text unchanged, older converts up, newer or unreadable converts down. `storeKey`
    /// names the record in the log when its text has no key of its own.
    CheckResult CheckVersionAndGetConvertedJson(std::string_view codeVersion, std::string_view json,
                                                std::string_view storeKey = {}) const;
    /// Runs the converters of the record's key from its stored version to `targetVersion`; stops with
    /// a logged error at the first step that has no converter and answers the text converted so far.
    std::string Convert(std::string_view json, std::string_view targetVersion, bool isUpgrading,
                        std::string_view storeKey = {}) const;

private:
    ConverterMap _converters;
};
