#pragma once

#include <cstdint>

/// Something chosen with a weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual std::int32_t Weight() const = 0;
};
