#pragma once

#include "foundation/messages/IMessage.h"

/// An interstitial ad was shown to its end.
struct MessageVideoAdsShownInterstitialSuccessfully : IMessage {};
