/*
 * Gathers the refusals of one data file and can write a list of them to the log. Refuse shortens
 * the JSON value to text and hands over to RefuseText, which adds the file name.
 */
#include "gameplay/levels/DataErrorLog.h"

#include "platform/log/Log.h"

namespace {

/// Long values (a whole list of particles) are cut so that one refusal stays one readable line.
constexpr size_t kMaxValueText = 80;

std::string DescribeValue(const nlohmann::ordered_json* value) {
    if (value == nullptr) return "missing";
    // Indent -1 keeps the dump on one line; the replace handler substitutes invalid UTF-8, where
    // the default one would throw.
    std::string text = value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > kMaxValueText) text = text.substr(0, kMaxValueText) + "...";
    return text;
}

} // namespace

void DataErrorLog::Refuse(std::string path, const nlohmann::ordered_json* value, std::string problem) {
    RefuseText(std::move(path), DescribeValue(value), std::move(problem));
}

void DataErrorLog::RefuseText(std::string path, std::string valueText, std::string problem) {
    _errors.push_back({_file, std::move(path), std::move(valueText), std::move(problem)});
}

void DataErrorLog::LogRefusal(const std::vector<DataError>& errors) {
    for (const DataError& error : errors)
        pr::Log::Error(error.Text());
}
