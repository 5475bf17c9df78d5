#pragma once

#include "economy/analytics/AnalyticsWrapperConfig.h"
#include "economy/boosters/BoostersConfig.h"
#include "economy/coins/CoinsConfig.h"
#include "economy/lives/LivesConfig.h"
#include "economy/progress/ProgressFeaturesConfig.h"
#include "economy/progress/ProgressLevelConfig.h"
#include "meta/locations/MetaLocationsConfig.h"
#include "meta/winscreen/WinConfig.h"
#include "meta/winstreak/WinStreakConfig.h"
#include "store/StoreConfig.h"

/// The one configuration every economy service reads, one section per concern. Services keep a
/// reference to it rather than copies of its values, so a value changed in memory at start (the
/// level set's overrides) is what they use.
struct EconomicsConfig {
    AnalyticsWrapperConfig Analytics;
    CoinsConfig Coins;
    LivesConfig Lives;
    ProgressLevelConfig ProgressLevel;
    BoostersConfig Boosters;
    StoreConfig Store;
    ProgressFeaturesConfig ProgressFeatures;
    WinConfig Win;
    MetaLocationsConfig MetaLocations;
    WinStreakConfig WinStreak;
};
