#pragma once

#include "foundation/utilities/json/JsonValue.h"
#include "sdk/ads/AdType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendel {

/// The read side of the record that every ad module event carries. Texts that were never set are
/// absent (std::nullopt), except the error message, which starts empty.
class IAdActionParams {
public:
    virtual ~IAdActionParams() = default;
    virtual const std::optional<std::string>& MediationName() const = 0;
    virtual AdType GetAdType() const = 0;
    virtual AdActionResultType ActionResultType() const = 0;
    virtual std::int32_t ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const std::optional<std::string>& AdNetworkName() const = 0;
    virtual const std::optional<std::string>& AdFormatName() const = 0;
    virtual const std::optional<std::string>& CountryCode() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::optional<std::string>& Placement() const = 0;
    virtual const std::optional<std::string>& CreativeId() const = 0;
    virtual std::string AdTypeName() const = 0;
    /// The impression pairs themselves (not a copy).
    virtual const JsonMap& GetImpressionParameters() const = 0;
};

/// The write side: the module creates the record, the mediation service fills it.
class IAdActionParamsWriter {
public:
    virtual ~IAdActionParamsWriter() = default;
    virtual void SetMediationName(std::string name) = 0;
    virtual void SetAdType(AdType type) = 0;
    virtual void SetActionResultType(AdActionResultType result) = 0;
    virtual void SetError(std::int32_t code, std::string message) = 0;
    virtual void SetAdNetworkName(std::string name) = 0;
    virtual void SetAdFormatName(std::string name) = 0;
    virtual void SetCountryCode(std::string code) = 0;
    virtual void SetRevenue(double revenue) = 0;
    virtual void SetPlacement(std::string placement) = 0;
    virtual void SetCreativeId(std::string creativeId) = 0;
    virtual void SetImpressionParameter(const std::string& key, JsonValue value) = 0;
};

} // namespace quendel
