/*
 * Keeps three maps of texts: defaults, fetched values and active values. A fetch fills the fetched
 * map from a fresh cache file or else the server file, and readers see those values only after
 * activation copies them to the active map. Each asynchronous call is journalled, asks the
 * scenario for its outcome and, if that answers, works on a worker thread and hands its
 * continuation to the hub. One mutex guards the maps and the fetch info, since the worker writes
 * what other threads may read.
 */
#include "platform/clients/remote_config/RemoteConfigClient.h"

#include "platform/assets/Resources.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace pr::clients {

namespace {
// Gives nullopt when "values" is missing or is no object, which callers treat as an unusable
// document; an empty object is a valid, empty result. Values that are not strings keep their JSON
// spelling, so 5 becomes "5" and true becomes "true".
std::optional<std::map<std::string, std::string>> ReadValues(const nlohmann::json& document) {
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) return std::nullopt;
    std::map<std::string, std::string> read;
    for (const auto& [key, value] : values->items())
        read[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return read;
}

// Wall-clock time rather than a steady clock, because the number is stored in the cache file and
// compared in later runs.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::NoFetchYet:
        return "NoFetchYet";
    case LastFetchStatus::Success:
        return "Success";
    case LastFetchStatus::Failure:
        return "Failure";
    case LastFetchStatus::Pending:
        return "Pending";
    }
    return "Unknown";
}

std::string_view FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::None:
        return "None";
    case FetchFailureReason::Error:
        return "Error";
    case FetchFailureReason::Throttled:
        return "Throttled";
    }
    return "Unknown";
}

RemoteConfigClient::RemoteConfigClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}

RemoteConfigClient::~RemoteConfigClient() = default;

void RemoteConfigClient::RunOnWorker(double delaySeconds, std::function<void()> work) {
    // The delay is kept on the engine's clock and the work runs on a thread of its own, whose answer
    // crosses to the main thread. The frame waits for the thread: on the manual clock of headless runs
    // frames take no time, and the answer must still come in the frame after the delay.
    _hub.Answer(delaySeconds, [work = std::move(work)] {
        std::thread worker(work);
        worker.join();
    });
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                          std::function<void(bool)> onDone) {
    _journal->Write("setDefaults", {{"count", defaults.size()}});
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "setDefaults");
    if (!outcome.Answers()) return;
    // The lambda is mutable so that the captured defaults can be moved into the member instead of
    // copied. The new map replaces the old one whole; keys are not merged, and a failed outcome
    // leaves the old defaults in place.
    RunOnWorker(outcome.delaySeconds, [this, outcome, defaults = std::move(defaults), onDone]() mutable {
        if (outcome.Succeeds()) {
            std::lock_guard lock(_mutex);
            _defaults = std::move(defaults);
        }
        // The lock's scope has ended by here, so a continuation that reads values does not meet a
        // mutex this thread still holds.
        _hub.Deliver([onDone, completed = outcome.Succeeds()] { onDone(completed); });
    });
}

// Fills both outputs and returns true only for a readable cache younger than the expiry. On false,
// fetchTime may already hold the stale cache's time, so the caller must not use it.
bool RemoteConfigClient::ReadCache(std::chrono::seconds cacheExpiration,
                                   std::map<std::string, std::string>& values, int64_t& fetchTime) const {
    // Without a data folder there is no cache, and an expiry of zero or less forces a read of the
    // server file.
    if (_hub.DataFolder().empty() || cacheExpiration.count() <= 0) return false;
    std::ifstream in(_hub.DataFolder() / kCacheFile);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto cacheRead = JsonInput::Parse(text.str());
    error = cacheRead.Error;
    std::optional<nlohmann::json> cache = std::move(cacheRead.Value);
    if (!cache || !cache->is_object() || !(*cache)["fetchTime"].is_number_integer()) return false;
    fetchTime = (*cache)["fetchTime"].get<int64_t>();
    std::optional<std::map<std::string, std::string>> cached = ReadValues(*cache);
    // An age equal to the expiry is already stale: with a fetch time of 1000 and an expiry of
    // 3600, the cache serves at 4599 but not at 4600.
    if (!cached || NowSeconds() - fetchTime >= cacheExpiration.count()) return false;
    values = std::move(*cached);
    return true;
}

void RemoteConfigClient::WriteCache(const std::map<std::string, std::string>& values,
                                    int64_t fetchTime) const {
    if (_hub.DataFolder().empty()) return;
    nlohmann::json cache{{"fetchTime", fetchTime}, {"values", values}};
    const std::filesystem::path file = _hub.DataFolder() / kCacheFile;
    // The text goes to a neighbouring file that is then renamed over the cache, so a reader does
    // not find a half-written cache under the real name.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << cache.dump(2);
        if (!out) return;
    }
    std::error_code error;
    // The error code keeps a failed rename from throwing; the fetched values are still used in
    // memory, only the cache is not renewed.
    std::filesystem::rename(temporary, file, error);
}

// Reads files without holding the mutex and locks only to publish the result, so readers are not
// held up by disk work. With `fails` set, neither the cache nor the server file is touched.
void RemoteConfigClient::Fetch(std::chrono::seconds cacheExpiration, bool fails) {
    std::map<std::string, std::string> values;
    int64_t fetchTime = 0;
    bool fetched = !fails && ReadCache(cacheExpiration, values, fetchTime);
    if (!fetched && !fails) {
        const Resources resources(_hub.ResourcesRoot());
        TextLoadResult text = resources.LoadText(kServerFile);
        std::string error = text.error;
        std::optional<nlohmann::json> document;
        if (text) {
            auto read = JsonInput::Parse(*text.text);
            error = read.Error;
            document = std::move(read.Value);
        }
        std::optional<std::map<std::string, std::string>> served =
            document && document->is_object() ? ReadValues(*document) : std::nullopt;
        if (served) {
            values = std::move(*served);
            // Only values read from the server file get a new time. Values from the cache keep the
            // time stored with them, so repeated fetches do not prolong the cache's life.
            fetchTime = NowSeconds();
            fetched = true;
            WriteCache(values, fetchTime);
        } else {
            Log::Warning(
                fmt::format("remote configuration stand-in: the server file {} cannot be served ({})",
                            kServerFile, error.empty() ? "no \"values\" object" : error));
        }
    }
    std::lock_guard lock(_mutex);
    if (fetched) {
        // The values wait here until an activation; GetValue does not look at this map.
        _fetched = std::move(values);
        _info = {LastFetchStatus::Success, FetchFailureReason::None, fetchTime};
    } else {
        // The earlier fetched values and FetchTime survive a failure, so FetchTime still tells
        // when the last good values were obtained.
        _info.LastFetchStatus = LastFetchStatus::Failure;
        _info.LastFetchFailureReason = FetchFailureReason::Error;
    }
}

void RemoteConfigClient::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(bool)> onDone) {
    _journal->Write("fetch", {{"cacheExpirationSeconds", cacheExpiration.count()}});
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "fetch", Outcome::Succeed(0.1));
    {
        std::lock_guard lock(_mutex);
        // Pending is set before the check for an answer, so a scenario that never answers leaves
        // the status at Pending.
        _info.LastFetchStatus = LastFetchStatus::Pending;
    }
    if (!outcome.Answers()) return;
    RunOnWorker(outcome.delaySeconds, [this, outcome, cacheExpiration, onDone] {
        Fetch(cacheExpiration, !outcome.Succeeds());
        // The flag says that the task ended, not that values arrived; a caller reads Info for
        // that.
        _hub.Deliver([onDone] { onDone(true); });
    });
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool, bool)> onDone) {
    _journal->Write("activate");
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "activate");
    if (!outcome.Answers()) return;
    RunOnWorker(outcome.delaySeconds, [this, outcome, onDone] {
        bool changed = false;
        if (outcome.Succeeds()) {
            std::lock_guard lock(_mutex);
            // The comparison must come before the copy. Since the fetched map is copied and not
            // moved, a second activation without a new fetch reports no change.
            changed = _active != _fetched;
            _active = _fetched;
        }
        _hub.Deliver([onDone, completed = outcome.Succeeds(), changed] { onDone(completed, changed); });
    });
}

// An activated value wins over a default with the same key; a key found in neither gives an empty
// text with the Static source.
RemoteConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    if (auto active = _active.find(key); active != _active.end())
        return {active->second, ValueSource::Remote};
    if (auto fallback = _defaults.find(key); fallback != _defaults.end())
        return {fallback->second, ValueSource::Default};
    return {};
}

std::map<std::string, RemoteConfigValue> RemoteConfigClient::AllValues() const {
    std::map<std::string, RemoteConfigValue> all;
    std::lock_guard lock(_mutex);
    // Defaults go in first so that the activated values overwrite them, the same precedence as in
    // GetValue.
    for (const auto& [key, text] : _defaults)
        all[key] = {text, ValueSource::Default};
    for (const auto& [key, text] : _active)
        all[key] = {text, ValueSource::Remote};
    return all;
}

FetchInfo RemoteConfigClient::Info() const {
    std::lock_guard lock(_mutex);
    return _info;
}

} // namespace pr::clients
