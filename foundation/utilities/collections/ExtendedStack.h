#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

/// A stack with an optional size limit: pushing past the limit drops the bottom item, adding at the
/// bottom past it drops the top one. Walks from top to bottom.
template <class T> class ExtendedStack {
public:
    ExtendedStack() = default;
    explicit ExtendedStack(std::int32_t maxSize) : _maxSize(maxSize) {}

    std::int32_t Count() const { return static_cast<std::int32_t>(_internalCollection.size()); }

    void Push(T item) {
        _internalCollection.push_front(std::move(item));
        if (Count() > _maxSize) _internalCollection.pop_back();
    }
    void Add(T item) {
        _internalCollection.push_back(std::move(item));
        if (Count() > _maxSize) _internalCollection.pop_front();
    }
    /// The top item, or T's default value when empty.
    T Peek() const { return _internalCollection.empty() ? T{} : _internalCollection.front(); }
    /// Throws std::logic_error when empty.
    T Pop() {
        if (_internalCollection.empty()) throw std::logic_error("the stack is empty");
        T top = std::move(_internalCollection.front());
        _internalCollection.pop_front();
        return top;
    }
    /// Replaces the top item; throws std::logic_error when empty.
    void PushOverride(T item) {
        Pop();
        Push(std::move(item));
    }
    /// The first equal item from the top; true when one was removed.
    bool Remove(const T& item) {
        for (auto it = _internalCollection.begin(); it != _internalCollection.end(); ++it) {
            if (*it == item) {
                _internalCollection.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(const T& item) const {
        for (const T& held : _internalCollection)
            if (held == item) return true;
        return false;
    }
    /// Without a predicate empties the stack; otherwise removes every item that passes, each tested
    /// once as it stood before the first removal.
    void RemoveAll(const std::function<bool(const T&)>& predicate = nullptr) {
        if (!predicate) {
            Clear();
            return;
        }
        const std::vector<T> snapshot(_internalCollection.begin(), _internalCollection.end());
        for (const T& item : snapshot)
            if (predicate(item)) Remove(item);
    }
    void Clear() { _internalCollection.clear(); }
    /// Top to bottom.
    std::vector<T> ToArray() const { return {_internalCollection.begin(), _internalCollection.end()}; }
    auto begin() const { return _internalCollection.begin(); }
    auto end() const { return _internalCollection.end(); }

private:
    std::int32_t _maxSize = std::numeric_limits<std::int32_t>::max();
    std::list<T> _internalCollection;
};
