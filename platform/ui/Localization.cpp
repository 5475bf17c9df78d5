/*
 * Loads one language's texts and answers lookups from them. A load checks the language code, reads
 * the file and hands its text to the JSON step, which builds a new table and swaps it in only once
 * the document has proved to be an object. Lookups fall back to the term itself and remember which
 * gaps were already logged.
 */
#include "platform/ui/Localization.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pr {

namespace {
/// Language codes such as "en" or "pt-BR": letters, digits, '-' and '_' only, so a language can
/// never name a file outside the localisation folder.
bool IsLanguageCode(std::string_view language) {
    // Refuses an empty code and one above 16 characters. Dots and slashes fail the character test,
    // so "../en" never reaches the path built from the code.
    return !language.empty() && language.size() <= 16 &&
           std::all_of(language.begin(), language.end(), [](char c) {
               // std::isalnum is undefined for negative values, which a plain char can hold for
               // bytes beyond ASCII, hence the cast.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}
} // namespace

bool Localization::Load(const Resources& resources, std::string_view language) {
    if (!IsLanguageCode(language)) {
        Log::Error(fmt::format("Localization: \"{}\" is not a language code; the texts stay as they were",
                               language));
        return false;
    }
    std::string path = fmt::format("localization/{}.json", language);
    TextLoadResult loaded = resources.LoadText(path);
    if (!loaded) {
        Log::Error(fmt::format("Localization: {}; the texts stay as they were", loaded.error));
        return false;
    }
    return LoadFromJson(language, *loaded.text, path);
}

bool Localization::LoadFromJson(std::string_view language, std::string_view json, std::string_view source) {
    const auto parsed = JsonInput::Parse(json);
    if (!parsed) {
        Log::Error(fmt::format(
            "Localization: {} is not a JSON object of term to text ({}); the texts stay as they were", source,
            parsed.Error));
        return false;
    }
    const nlohmann::json& document = *parsed.Value;
    if (!document.is_object()) {
        Log::Error(fmt::format(
            "Localization: {} is not a JSON object of term to text; the texts stay as they were", source));
        return false;
    }
    // Filled apart from the live table, so the failure returns above leave the old texts and
    // language untouched.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [term, value] : document.items()) {
        if (!value.is_string()) {
            Log::Error(fmt::format(
                "Localization: {}: the term \"{}\" has a value of type {} instead of a text; skipped", source,
                term, value.type_name()));
            continue;
        }
        texts.emplace(term, value.get<std::string>());
    }
    _texts = std::move(texts);
    _language = std::string(language);
    // Gaps are remembered per load: a term that is also missing in the new texts is logged again.
    _reportedMissing.clear();
    // Emitted last, because listeners look their terms up again at once and must find the new
    // texts and language.
    _languageChanged.Emit();
    return true;
}

bool Localization::Has(std::string_view term) const { return _texts.find(term) != _texts.end(); }

std::string Localization::Get(std::string_view term) const {
    if (auto found = _texts.find(term); found != _texts.end()) return found->second;
    // The insertion succeeds only the first time a term is missing, which keeps a text refreshed
    // often from flooding the log.
    if (_reportedMissing.emplace(term).second)
        Log::Warning(
            fmt::format("Localization: no text for the term \"{}\" in \"{}\"; the term is shown instead",
                        term, _language.empty() ? "no language" : _language));
    return std::string(term);
}

} // namespace pr
