#pragma once

#include <atomic>
#include <memory>
#include <vector>

/// An ordered list that is never changed in place: every change builds a new list and installs it
/// with a compare-and-swap, so a walk over a snapshot sees the list as it was when the walk began,
/// whatever the walked entries add or remove meanwhile.
template <class Entry> class CopyOnWriteList {
public:
    using Entries = std::vector<Entry>;
    using Snapshot = std::shared_ptr<const Entries>;

    CopyOnWriteList() = default;
    CopyOnWriteList(const CopyOnWriteList&) = delete;
    CopyOnWriteList& operator=(const CopyOnWriteList&) = delete;

    /// The current list; holding it keeps its entries alive.
    Snapshot Current() const { return _entries.load(); }

    void Append(const Entry& entry) {
        Replace([&](const Entries* current) {
            auto next = current ? std::make_shared<Entries>(*current) : std::make_shared<Entries>();
            next->push_back(entry);
            return next;
        });
    }

    /// Removes the last entry that `matches`; returns false (and changes nothing) when none does.
    template <class Matches> bool RemoveLast(const Matches& matches) {
        bool removed = false;
        Replace([&](const Entries* current) -> std::shared_ptr<Entries> {
            removed = false;
            if (!current) return nullptr;
            for (size_t i = current->size(); i-- > 0;) {
                if (!matches((*current)[i])) continue;
                auto next = std::make_shared<Entries>(*current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                return next;
            }
            return nullptr;
        });
        return removed;
    }

    void Clear() { _entries.store(nullptr); }

private:
    // `build` answers the new list for the one it was given, or nullptr to leave the list unchanged.
    template <class Build> void Replace(const Build& build) {
        Snapshot expected = _entries.load();
        for (;;) {
            std::shared_ptr<Entries> next = build(expected.get());
            if (!next) return;
            if (_entries.compare_exchange_weak(expected, Snapshot(std::move(next)))) return;
        }
    }

    std::atomic<Snapshot> _entries;
};
