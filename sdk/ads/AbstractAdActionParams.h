/*
 * Stores one ad event in plain fields, which a service fills through the setters and the
 * controllers read through the getters. Optional texts tell a value that was not given from an
 * empty one. Nothing here resets a field, so a reused record keeps its earlier values until they
 * are set again.
 */
#pragma once

#include "sdk/ads/IAdActionParams.h"

namespace quendel {

/// The ad event record: both sides of IAdActionParams over plain fields. A mediation service
/// derives its own record type to copy its client's ad information in.
class AbstractAdActionParams : public IAdActionParams, public IAdActionParamsWriter {
public:
    // These names differ from those AdTypeToString writes to the log: a rewarded video is "video"
    // here and "RewardedVideo" there.
    static constexpr const char* RewardedVideoAdTypeName = "video";
    static constexpr const char* InterstitialAdTypeName = "interstitial";
    static constexpr const char* BannerAdTypeName = "banner";

    // Pure so that the class stays abstract even when no other method is left to implement.
    ~AbstractAdActionParams() override = 0;

    // The getters that return references give the live field, so a later setter call changes what
    // the caller sees.
    const std::optional<std::string>& MediationName() const override { return _mediationName; }
    AdType GetAdType() const override { return _adType; }
    AdActionResultType ActionResultType() const override { return _actionResultType; }
    std::int32_t ErrorCode() const override { return _errorCode; }
    const std::string& ErrorMessage() const override { return _errorMessage; }
    const std::optional<std::string>& AdNetworkName() const override { return _adNetworkName; }
    const std::optional<std::string>& AdFormatName() const override { return _adFormatName; }
    const std::optional<std::string>& CountryCode() const override { return _countryCode; }
    double Revenue() const override { return _revenue; }
    const std::optional<std::string>& Placement() const override { return _placement; }
    const std::optional<std::string>& CreativeId() const override { return _creativeId; }
    /// "video", "interstitial", "banner", "None"; another value logs an error and gives "None".
    std::string AdTypeName() const override;
    const JsonMap& GetImpressionParameters() const override { return _impressionParameters; }

    // After this call the optional counts as given, even for an empty string, and no setter here
    // takes it back to unset.
    void SetMediationName(std::string name) override { _mediationName = std::move(name); }
    void SetAdType(AdType type) override { _adType = type; }
    void SetActionResultType(AdActionResultType result) override { _actionResultType = result; }
    // Replaces code and message together, so an old message does not stay beside a new code.
    void SetError(std::int32_t code, std::string message) override;
    void SetAdNetworkName(std::string name) override { _adNetworkName = std::move(name); }
    void SetAdFormatName(std::string name) override { _adFormatName = std::move(name); }
    void SetCountryCode(std::string code) override { _countryCode = std::move(code); }
    /// A negative revenue is stored as 0.
    void SetRevenue(double revenue) override { _revenue = revenue > 0 ? revenue : 0.0; }
    void SetPlacement(std::string placement) override { _placement = std::move(placement); }
    void SetCreativeId(std::string creativeId) override { _creativeId = std::move(creativeId); }
    void SetImpressionParameter(const std::string& key, JsonValue value) override;

private:
    JsonMap _impressionParameters;
    std::optional<std::string> _mediationName;
    // A record whose type was not set gives "None" from AdTypeName without logging an error.
    AdType _adType = AdType::None;
    // Starts as Unknown (-1) because 0 already means Error; a fresh record is thus not taken for a
    // failure.
    AdActionResultType _actionResultType = AdActionResultType::Unknown;
    std::int32_t _errorCode = 0;
    std::string _errorMessage;
    std::optional<std::string> _adNetworkName;
    std::optional<std::string> _adFormatName;
    std::optional<std::string> _countryCode;
    // SetRevenue is the only writer, so this is never negative: -0.5 becomes 0 and 0.02 stays. NaN
    // becomes 0 too, since its comparison with 0 is false.
    double _revenue = 0;
    std::optional<std::string> _placement;
    std::optional<std::string> _creativeId;
};

} // namespace quendel
