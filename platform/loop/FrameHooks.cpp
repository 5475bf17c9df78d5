#include "platform/loop/FrameHooks.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace pr {

FrameHooks::Id FrameHooks::Add(FrameHook hook, std::function<void()> callback, int order) {
    Id id = _nextId++;
    _added.push_back({id, hook, order, std::move(callback), false});
    if (_running == 0) MergeAdded();
    return id;
}

void FrameHooks::Remove(Id id) {
    // Only flagged here: the callback being removed may be the one running.
    for (auto& entry : _entries)
        if (entry.id == id) entry.removed = true;
    std::erase_if(_added, [id](const Entry& entry) { return entry.id == id; });
    if (_running == 0) std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
}

void FrameHooks::MergeAdded() {
    for (auto& entry : _added) {
        auto position = std::upper_bound(_entries.begin(), _entries.end(), entry.order,
                                         [](int order, const Entry& other) { return order < other.order; });
        _entries.insert(position, std::move(entry));
    }
    _added.clear();
}

void FrameHooks::Run(FrameHook hook) {
    ++_running;
    auto runOne = [](Entry& entry) {
        try {
            entry.callback();
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("a frame hook failed: {}", error.what()));
        } catch (...) {
            Log::Exception("a frame hook failed");
        }
    };
    if (hook == FrameHook::Shutdown) {
        for (size_t i = _entries.size(); i-- > 0;)
            if (_entries[i].hook == hook && !_entries[i].removed) runOne(_entries[i]);
    } else {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].hook == hook && !_entries[i].removed) runOne(_entries[i]);
    }
    if (--_running == 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        MergeAdded();
    }
}

} // namespace pr
