#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

/// A map that keeps its keys in the order they were first added, as the SDK's dictionaries do when
/// they are written out (event properties, JSON objects). Lookups walk the entries: meant for the
/// small maps of messages and settings.
template <class K, class V> class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    /// Later duplicates of a key replace its value and keep its first place.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries)
            insert_or_assign(entry.first, entry.second);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    /// Throws std::out_of_range when the key is absent.
    V& at(const K& key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("key not in map");
        return found->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    /// Adds the key at the end unless present; true when it was added.
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto found = find(key);
        if (found != end()) return {found, false};
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {std::prev(_entries.end()), true};
    }
    template <class M> std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [where, added] = try_emplace(key);
        where->second = std::forward<M>(value);
        return {where, added};
    }
    /// Removes the key, keeping the order of the others; the number of entries removed.
    size_t erase(const K& key) {
        auto found = find(key);
        if (found == end()) return 0;
        _entries.erase(found);
        return 1;
    }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> _entries;
};
