#pragma once

#include "foundation/ui/IDataProvider.h"

#include <any>
#include <utility>
#include <vector>

/// A context container over an array of objects.
class DataProvider : public IDataProvider {
public:
    DataProvider() = default;
    explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}

protected:
    const std::vector<std::any>& Data() const override { return _data; }

private:
    std::vector<std::any> _data;
};
