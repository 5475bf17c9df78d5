#pragma once

#include "platform/scene/Component.h"
#include "sdk/analytics/user/IAnalyticsUser.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendel {

/// Receives the attribution client's callbacks on the main thread. New attribution data (the
/// same data are reported once per install, also across restarts) become a conversion event;
/// every text the client delivers is raised as a deep-link text for the game.
class AppsFlyerListener final : public pr::Component, public IConversionSource {
public:
    static constexpr const char* ConversionHashKey = "QuendelSDK.AppsFlyer.ConversionHash";
    static constexpr const char* Name = "AppsFlyer";

    static SdkEvent<const std::string&>& OnDeepLinkReceived();

    SdkEvent<IConversionSource&, const JsonMap&>& OnConversionDataReceived() override {
        return _onConversionDataReceived;
    }
    std::string ServiceName() const override { return Name; }
    const std::string& InstallationDeeplink() const { return _installationDeeplink; }

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string&) {}
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string&) {}
    void onDeepLinking(const std::string& link);

    /// FNV-1a, 32 bits, over the UTF-8 bytes: the same text gives the same value in every run.
    static std::int32_t StableHash(std::string_view text);
    /// The text that is hashed: "[key, value]" of every pair but "is_first_launch", in map order.
    static std::string HashText(const JsonMap& data);

protected:
    void OnDestroy() override;

private:
    std::optional<std::int32_t> LastReceivedConversionHash() const;
    bool IsNew(const JsonMap& data);

    SdkEvent<IConversionSource&, const JsonMap&> _onConversionDataReceived{
        "AppsFlyerListener.OnConversionDataReceived handler"};
    std::string _installationDeeplink;
};

} // namespace quendel
