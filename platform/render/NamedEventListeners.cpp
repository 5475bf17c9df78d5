/*
 * Calls listeners by event name, or for every event, in the order they were added. Raises can
 * nest, because a listener may raise, add or remove in turn; _raising counts the open ones.
 * Removal only marks an entry, and Compact erases the marked ones once no raise is open, so
 * indices stay valid throughout.
 */
#include "platform/render/NamedEventListeners.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>

namespace pr {

NamedEventListeners::Id NamedEventListeners::Add(std::string name, Listener listener) {
    Id id = _nextId++;
    _entries.push_back(Entry{id, std::move(name), false, std::move(listener), {}});
    return id;
}

NamedEventListeners::Id NamedEventListeners::AddForAll(std::function<void(std::string_view name)> listener) {
    Id id = _nextId++;
    _entries.push_back(Entry{id, {}, true, {}, std::move(listener)});
    return id;
}

void NamedEventListeners::Remove(Id id) {
    for (Entry& entry : _entries)
        if (entry.id == id) entry.removed = true;
    if (_raising == 0) Compact();
}

void NamedEventListeners::Raise(std::string_view name) {
    ++_raising;
    // Only the entries present when the raise began take part; later additions wait for the next.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Checked at the moment of the call, so an entry removed by an earlier listener is skipped
        // even within this raise.
        if (_entries[i].removed || (!_entries[i].forAll && _entries[i].name != name)) continue;
        // Copied: a listener may add entries and so move the list.
        Entry entry = _entries[i];
        try {
            if (entry.forAll)
                entry.anyListener(name);
            else
                entry.listener();
        } catch (const std::exception& e) {
            Log::Error("A listener of the event \"" + std::string(name) + "\" failed: " + e.what());
        } catch (...) {
            Log::Error("A listener of the event \"" + std::string(name) + "\" failed");
        }
    }
    // An inner raise brings the count from 2 to 1 and erases nothing, since the outer loop still
    // walks the list by index.
    if (--_raising == 0) Compact();
}

size_t NamedEventListeners::Count() const {
    // Marked entries may still be in the list during a raise, so the size of the list would be too
    // high.
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void NamedEventListeners::Compact() {
    std::erase_if(_entries, [](const Entry& e) { return e.removed; });
}

} // namespace pr
