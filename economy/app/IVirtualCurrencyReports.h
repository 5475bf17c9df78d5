#pragma once

#include "foundation/app/IService.h"

#include <cstdint>
#include <string_view>

/// Where the economy reports currency it grants and takes; the analytics wrapper answers it. A
/// service given none reports nothing.
class IVirtualCurrencyReports : public IService {
public:
    /// `isSendPreviousLevelNumber`: the report names the level just won rather than the current one.
    virtual void EarnVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                     std::int64_t valueBefore, std::int64_t deltaValue,
                                     bool isSendPreviousLevelNumber) = 0;
    virtual void SpendVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                      std::int64_t valueBefore, std::int64_t deltaValue,
                                      bool isSendPreviousLevelNumber) = 0;
};
