#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pr {

/// Listeners of named events (an animator's timeline events, a particle effect's start and end).
/// Listeners added or removed while an event is being raised take effect from the next raise; a
/// listener that throws is logged and the others still run.
class NamedEventListeners {
public:
    using Id = uint64_t;
    using Listener = std::function<void()>;

    /// `listener` runs each time the event `name` is raised.
    Id Add(std::string name, Listener listener);
    /// `listener` runs for every event, with its name.
    Id AddForAll(std::function<void(std::string_view name)> listener);
    /// Unknown or already removed ids are ignored.
    void Remove(Id id);
    void Raise(std::string_view name);
    size_t Count() const;

private:
    struct Entry {
        Id id;
        std::string name;
        bool forAll;
        Listener listener;
        std::function<void(std::string_view)> anyListener;
        bool removed = false;
    };

    void Compact();

    std::vector<Entry> _entries;
    Id _nextId = 1;
    int _raising = 0;
};

} // namespace pr
