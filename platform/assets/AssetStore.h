#pragma once

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pr {

class AssetReference;

/// The assets of the resources folder that are in memory, by key, with reference counts.
/// A load always finishes on a later frame: the frame loop calls `Pump()` once per frame, which
/// completes every load asked for before it. The last release of a key frees its asset. Main thread
/// only; made shared so references can hold it weakly and read as empty once it is gone.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
public:
    using Ticket = std::uint64_t;
    using Completion = std::function<void()>;

    static std::shared_ptr<AssetStore> Create(Resources resources);
    explicit AssetStore(Resources resources);

    /// A handle for the asset at `key` (its path in the resources folder); nothing loads yet.
    AssetReference Reference(std::string key);

    /// Takes one reference to `key` and asks for its load; `done` runs from a later `Pump()`.
    Ticket Acquire(std::string_view key, Completion done);
    /// Gives the reference back; its completion will not run any more.
    void Release(Ticket ticket);
    /// Completes the loads asked for before this call. A failed load is logged and its error kept.
    void Pump();

    bool IsDone(Ticket ticket) const;
    /// The loaded asset of a completed ticket; null while loading or after a failure.
    const TextAsset* Asset(Ticket ticket) const;
    std::string Error(Ticket ticket) const;

    int ReferenceCount(std::string_view key) const;
    /// Whether the asset's text is held in memory.
    bool IsLoaded(std::string_view key) const;

private:
    struct Entry {
        int references = 0;
        bool attempted = false;
        std::unique_ptr<TextAsset> asset;
        std::string error;
    };
    struct Request {
        std::string key;
        Completion done;
        bool isDone = false;
    };

    const Entry* EntryOf(Ticket ticket) const;
    void Complete(Ticket ticket);
    void LoadEntry(const std::string& key, Entry& entry);

    Resources _resources;
    std::map<std::string, Entry, std::less<>> _entries;
    std::unordered_map<Ticket, Request> _requests;
    std::vector<Ticket> _waiting;
    std::vector<Ticket> _completing;
    Ticket _nextTicket = 1;
};

} // namespace pr
