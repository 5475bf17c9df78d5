#pragma once

#include "sdk/ads/AbstractAdActionParams.h"

#include <string>

namespace pr::clients {
struct MediationAdInfo;
}

namespace quendel {

/// The mediation service's ad record: copies the client's ad information in.
class AppLovinAdActionParams final : public AbstractAdActionParams {
public:
    void SetBaseParameters(const pr::clients::MediationAdInfo& adInfo, const std::string& countryCode);
    void SetImpressionParameters(const pr::clients::MediationAdInfo& adInfo, const std::string& countryCode);
};

} // namespace quendel
