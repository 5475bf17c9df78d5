#pragma once

#include "foundation/utilities/json/JsonValue.h"
#include "sdk/ads/AdType.h"

#include <cstdint>
#include <string>

namespace quendel {

/// One pre-bid adapter request, as the adapter reports it.
class ICustomAdapterRequestAdData {
public:
    virtual ~ICustomAdapterRequestAdData() = default;
    virtual const std::string& Mediation() const = 0;
    virtual const std::string& Adapter() const = 0;
    virtual AdType GetAdType() const = 0;
    /// Seconds the request took.
    virtual float Time() const = 0;
    virtual std::int32_t ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    /// Extra pairs of the request.
    virtual const JsonMap& Data() const = 0;
};

/// The plain record the pre-bid adapter fills.
struct CustomAdapterRequestAdData final : ICustomAdapterRequestAdData {
    std::string mediation;
    std::string adapter;
    AdType adType = AdType::None;
    float time = 0.0f;
    std::int32_t errorCode = 0;
    std::string errorMessage;
    JsonMap data;

    const std::string& Mediation() const override { return mediation; }
    const std::string& Adapter() const override { return adapter; }
    AdType GetAdType() const override { return adType; }
    float Time() const override { return time; }
    std::int32_t ErrorCode() const override { return errorCode; }
    const std::string& ErrorMessage() const override { return errorMessage; }
    const JsonMap& Data() const override { return data; }
};

} // namespace quendel
