/*
 * Shares loaded texts between tickets: an entry per key holds the text or the error, and a request
 * per ticket holds its completion. Acquire only queues a ticket; Pump reads the file when needed
 * and then runs the completion. An entry lives as long as some request counts on it.
 */
#include "platform/assets/AssetStore.h"

#include "platform/assets/AssetReference.h"
#include "platform/log/Log.h"
#include "platform/threading/ContainedCall.h"

#include <string>

namespace pr {

std::shared_ptr<AssetStore> AssetStore::Create(Resources resources) {
    return std::make_shared<AssetStore>(std::move(resources));
}

AssetStore::AssetStore(Resources resources) : _resources(std::move(resources)) {}

AssetReference AssetStore::Reference(std::string key) {
    // A store made without Create has no shared owner; its references then read as empty.
    return AssetReference(weak_from_this(), std::move(key));
}

AssetStore::Ticket AssetStore::Acquire(std::string_view key, Completion done) {
    auto found = _entries.find(key);
    // The entry exists from the first Acquire on, so ReferenceCount includes loads that are still
    // waiting.
    if (found == _entries.end()) found = _entries.emplace(std::string(key), Entry{}).first;
    ++found->second.references;
    // Numbering starts at 1, which leaves 0 free for AssetReference to mean no ticket.
    const Ticket ticket = _nextTicket++;
    _requests.emplace(ticket, Request{std::string(key), std::move(done)});
    _waiting.push_back(ticket);
    return ticket;
}

void AssetStore::Release(Ticket ticket) {
    const auto request = _requests.find(ticket);
    if (request == _requests.end()) return;
    const auto entry = _entries.find(request->second.key);
    // Erasing the entry destroys its text, so pointers obtained from Asset end here. It also
    // forgets a failure, and the next Acquire reads the file anew.
    if (entry != _entries.end() && --entry->second.references <= 0) _entries.erase(entry);
    _requests.erase(request);
}

void AssetStore::Pump() {
    // Completions may call Acquire. Their tickets land in the other vector and wait for the next
    // Pump, and the list being walked does not grow.
    _completing.swap(_waiting);
    for (Ticket ticket : _completing)
        Complete(ticket);
    _completing.clear();
}

bool AssetStore::IsDone(Ticket ticket) const {
    const auto request = _requests.find(ticket);
    return request != _requests.end() && request->second.isDone;
}

const TextAsset* AssetStore::Asset(Ticket ticket) const {
    // Each ticket waits for its own completion: a second ticket for a key already in memory still
    // reads null until it is pumped.
    const Entry* entry = IsDone(ticket) ? EntryOf(ticket) : nullptr;
    return entry ? entry->asset.get() : nullptr;
}

std::string AssetStore::Error(Ticket ticket) const {
    const Entry* entry = IsDone(ticket) ? EntryOf(ticket) : nullptr;
    return entry ? entry->error : std::string();
}

int AssetStore::ReferenceCount(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? 0 : entry->second.references;
}

bool AssetStore::IsLoaded(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && entry->second.asset != nullptr;
}

const AssetStore::Entry* AssetStore::EntryOf(Ticket ticket) const {
    const auto request = _requests.find(ticket);
    if (request == _requests.end()) return nullptr;
    const auto entry = _entries.find(request->second.key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

void AssetStore::Complete(Ticket ticket) {
    const auto request = _requests.find(ticket);
    if (request == _requests.end()) return; // released before it completed
    const auto entry = _entries.find(request->second.key);
    // One read serves all tickets of a key. With two waiting, the first loads and the second finds
    // the attempt made, even if it failed.
    if (!entry->second.attempted) LoadEntry(entry->first, entry->second);
    // Set before the completion runs, so the callback can already fetch the asset or the error.
    request->second.isDone = true;
    // The completion may acquire or release; nothing of the request is touched after it runs.
    const Completion done = std::move(request->second.done);
    if (done) CallContained(done, "An asset load completion");
}

void AssetStore::LoadEntry(const std::string& key, Entry& entry) {
    entry.attempted = true;
    TextLoadResult loaded = _resources.LoadText(key);
    if (loaded) {
        entry.asset = std::make_unique<TextAsset>(TextAsset{key, std::move(*loaded.text)});
    } else {
        entry.error = loaded.error;
        Log::Error(loaded.error);
    }
}

} // namespace pr
