#pragma once

#include "platform/clients/remote_config/RemoteConfigValue.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
std::string_view LastFetchStatusName(LastFetchStatus status);
std::string_view FetchFailureReasonName(FetchFailureReason reason);

/// What the client knows of its last fetch.
struct FetchInfo {
    clients::LastFetchStatus LastFetchStatus = clients::LastFetchStatus::NoFetchYet;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::None;
    /// Seconds since the epoch; 0 before any fetch.
    int64_t FetchTime = 0;
};

/// Stand-in for the remote-configuration client. The "server" is the resources file
/// remote_config_server.json ({"values": {key: text}}); fetched values and the fetch time are
/// cached in <data>/remote_config_cache.json and served from there within the cache expiry. Tasks
/// complete on a worker thread; their continuations reach the main thread. Scenario section
/// "remoteConfig": "setDefaults", "fetch", "activate" (outcomes).
class RemoteConfigClient {
public:
    static constexpr const char* kName = "remote_config";
    static constexpr const char* kServerFile = "remote_config_server.json";
    static constexpr const char* kCacheFile = "remote_config_cache.json";

    explicit RemoteConfigClient(ClientHub& hub);
    ~RemoteConfigClient();

    /// `onDone(completed)`.
    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void(bool)> onDone);
    /// `onDone(completed)`: a failed fetch completes with a Failure status in `Info`.
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(bool)> onDone);
    /// `onDone(completed, changed)`; a faulted activation completes false.
    void ActivateAsync(std::function<void(bool, bool)> onDone);
    RemoteConfigValue GetValue(const std::string& key) const;
    /// Every key of the defaults and the activated values, by key.
    std::map<std::string, RemoteConfigValue> AllValues() const;
    FetchInfo Info() const;

private:
    /// On the worker: the fetched values, from the cache when fresh, else from the server file.
    void Fetch(std::chrono::seconds cacheExpiration, bool fails);
    bool ReadCache(std::chrono::seconds cacheExpiration, std::map<std::string, std::string>& values,
                   int64_t& fetchTime) const;
    void WriteCache(const std::map<std::string, std::string>& values, int64_t fetchTime) const;
    void RunOnWorker(double delaySeconds, std::function<void()> work);

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    FetchInfo _info;
};

} // namespace pr::clients
