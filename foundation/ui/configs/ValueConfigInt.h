#pragma once

#include "foundation/ui/configs/ValueConfig.h"

/// The int form of an authored value (the interstitial timeout of the ad placement services is one).
class ValueConfigInt : public ValueConfig<int> {
public:
    using ValueConfig<int>::ValueConfig;
};
