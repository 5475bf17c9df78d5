#pragma once

#include <any>
#include <vector>

/// A generic context container: the first of its objects that is a T.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    /// The first element that holds a T, else a default T.
    template <class T> T GetData() const {
        for (const std::any& element : Data())
            if (const T* typed = std::any_cast<T>(&element)) return *typed;
        return T{};
    }

protected:
    virtual const std::vector<std::any>& Data() const = 0;
};
