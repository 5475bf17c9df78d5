#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pr {

/// Components that signed up with a simulation, in sign-up order. Members may leave while the
/// list is walked (they read as gaps until the walk ends); members that join during a walk are
/// visited from the next walk on.
template <class T> class RegisteredList {
public:
    void Add(T& member) {
        if (std::find(_members.begin(), _members.end(), &member) == _members.end())
            _members.push_back(&member);
    }
    void Remove(T& member) {
        auto it = std::find(_members.begin(), _members.end(), &member);
        if (it == _members.end()) return;
        *it = nullptr;
        if (_walking == 0) Compact();
    }
    template <class Visit> void ForEach(Visit&& visit) {
        ++_walking;
        for (size_t i = 0, count = _members.size(); i < count; ++i)
            if (T* member = _members[i]) visit(*member);
        if (--_walking == 0) Compact();
    }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(_members.begin(), _members.end(), [](T* m) { return m; }));
    }

private:
    void Compact() { std::erase(_members, nullptr); }

    std::vector<T*> _members;
    int _walking = 0;
};

} // namespace pr
