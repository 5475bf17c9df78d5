#pragma once

#include "platform/signal/Signal.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace pr {

class Resources;

/// The texts of the interface by term, for one language at a time, read from
/// `localization/<language>.json` in the resources folder (one object of term to text).
class Localization {
public:
    /// Replaces the texts with those of the file. A missing or damaged file is logged and leaves
    /// the texts as they were (false); entries that are not texts are logged and skipped.
    bool Load(const Resources& resources, std::string_view language);
    /// The same from a JSON text; `source` names it in log lines.
    bool LoadFromJson(std::string_view language, std::string_view json, std::string_view source);

    const std::string& Language() const { return _language; }
    bool Has(std::string_view term) const;
    /// The text of `term`. A term without a text is logged once (as a warning naming the term and
    /// the language) and shows as the term itself, so the gap is visible on screen.
    std::string Get(std::string_view term) const;
    /// Raised after each successful load.
    Signal<>& OnLanguageChanged() { return _languageChanged; }

private:
    std::string _language;
    std::map<std::string, std::string, std::less<>> _texts;
    mutable std::set<std::string, std::less<>> _reportedMissing;
    Signal<> _languageChanged;
};

} // namespace pr
