#pragma once

/// A configuration asset that supplies a value.
template <class T> class ValueProvider {
public:
    virtual ~ValueProvider() = default;
    virtual T GetValue() const = 0;
};
