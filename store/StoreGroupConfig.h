#pragma once

#include "store/StoreProductConfig.h"

#include <string>
#include <vector>

/// One group of the store, its products in display order.
struct StoreGroupConfig {
    std::string GroupId;
    std::vector<StoreProductConfig> ProductList;
};
