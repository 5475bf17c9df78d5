/*
 * Collects user, device, consent and conversion reports and passes them to the registered
 * adapters. App state changes, the init observer and conversion sources call in through
 * subscriptions kept in _connections; the remaining reports are made by calling the Send methods
 * directly. User reports go to one adapter list and conversions to another. ResolveDependencies
 * must run before SendUserInfo, which needs the device information it stores, and before app state
 * changes can be forwarded.
 */
#include "sdk/analytics/user/AnalyticsUserService.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "sdk/analytics/common/GuardedCalls.h"
#include "sdk/analytics/user/IUserAnalyticsInfo.h"
#include "sdk/analytics/user/UserAnalyticsEventConstants.h"
#include "sdk/core/AppState.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace quendel {

namespace {
namespace P = UserAnalyticsEventConstants::ParameterName;

// The parameter is 64 bits wide, so storage sizes and smaller counts share one helper.
std::string Decimal(std::int64_t value) { return std::to_string(value); }
// Capitalised text, unlike the JSON booleans that other flags in the profile are sent as.
std::string Bool(bool value) { return value ? "True" : "False"; }

/// "yyyy-MM-dd HH:mm:ss" of the local reading, the same on every culture.
std::string InvariantTime(const pr::DateTime& time) {
    // The local reading is split into a whole day and the time since its midnight. floor rounds
    // down even for negative values: one hour before the epoch gives day -1 with 23:00 left, where
    // truncation would give day 0 and a negative time.
    const auto local = time.Local();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const date::year_month_day date{day};
    // Fractions of a second are cut off, not rounded, so 07:08:09.9 prints as 07:08:09 and
    // 23:59:59.9 cannot spill into the next day.
    const date::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(local - day)};
    // The fields are padded with zeros, so the texts of four-digit years sort in time order.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}
} // namespace

// Subscribes already in the constructor, through the global locator, because the init data may be
// announced before ResolveDependencies is called. Without an observer the service still works, but
// SendQuendelSdkInited then runs only when called directly.
AnalyticsUserService::AnalyticsUserService() {
    if (IInitObserver* observer = Quendel::GetServiceLocator().Resolve<IInitObserver>())
        _connections.emplace_back(observer->OnInitDataReady().Add(
            [this](const QuendelInitInfo& info) { SendQuendelSdkInited(info); }));
}

void AnalyticsUserService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    // May be null, in which case SendUserInfo does nothing.
    _userAnalyticsInfo = locator.Resolve<IUserAnalyticsInfo>();
    const PrivacyPolicySettings* privacy = locator.Resolve<PrivacyPolicySettings>();
    // The GDPR flag joins the profile only when privacy settings exist and this consent form is
    // switched on; missing settings count as off.
    _withGdprZone = privacy && privacy->_useAdMobConsentForn;
    // Each call of this method adds another pair of subscriptions, so it must run once per service
    // or the adapters get every change twice. The callbacks capture this, which is why their
    // connections are stored with the service.
    _connections.emplace_back(AppState::AddOnForeground([this] { SendAppForeground(); }));
    _connections.emplace_back(AppState::AddOnBackground([this] { SendAppBackground(); }));
}

// Adapters added after a report do not receive it later, so add them before SendUserInfo.
void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) {
    AddOnce(_analyticsUsers, std::move(analyticsUser));
}

// A separate list from the user adapters: an object that handles both kinds has to be added
// through both methods.
void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) {
    AddOnce(_analyticsConversion, std::move(analyticsConversion));
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& conversionSource) {
    // Sources are compared by address. Without this check a source registered twice would be
    // subscribed twice, and each of its conversions would be sent twice.
    if (std::find(_conversionSources.begin(), _conversionSources.end(), &conversionSource) !=
        _conversionSources.end())
        return;
    // Only the address is stored, so the service does not keep the source alive.
    _conversionSources.push_back(&conversionSource);
    _connections.emplace_back(conversionSource.OnConversionDataReceived().Add(
        [this](IConversionSource& source, const JsonMap& data) { OnConversionDataReceived(source, data); }));
}

// The name is read once, before the loop, so all adapters get the same text for one conversion.
void AnalyticsUserService::OnConversionDataReceived(IConversionSource& source, const JsonMap& data) {
    const std::string service = source.ServiceName();
    CallEachGuarded(_analyticsConversion, "SendConversion",
                    [&](IAnalyticsConversion& adapter) { adapter.SendConversion(service, data); });
}

// Builds the flat profile from the given info and flag, not from the stored members, so it can be
// used with any IUserAnalyticsInfo. Most numbers are turned into text first, while some flags stay
// JSON booleans; changing either changes the type that providers receive.
JsonMap AnalyticsUserService::BuildUserInfo(const IUserAnalyticsInfo& info, bool withGdprZone) {
    JsonMap map;
    // try_emplace keeps the first value, so adding a key a second time has no effect.
    auto add = [&map](const char* key, JsonValue value) { map.try_emplace(key, std::move(value)); };
    add(P::BrandNameParameter, info.BrandName());
    add(P::ManufacturerNameParameter, info.ManufacturerName());
    add(P::ModelNameParameter, info.ModelName());
    add(P::OperatingSystemParameter, info.OperatingSystem());
    add(P::ApiVersionParameter, info.ApiVersion());
    add(P::BatteryLevelParameter, BasicUtility::ToStringInvariant(info.BatteryLevel(), 2, true));
    add(P::BatteryStatusParameter, BatteryStatusName(info.BatteryStatus()));
    add(P::IsRootedParameter, info.IsRooted());
    add(P::IsEmulatorParameter, info.IsEmulator());
    add(P::GpuNameParameter, info.GpuName());
    add(P::GpuVendorParameter, info.GpuVendor());
    add(P::GraphicsApiVersionParameter, info.GraphicsApiVersion());
    // This flag goes out as the text "True" or "False", whereas the rooted and emulator flags
    // above are JSON booleans.
    add(P::IsGpuMultiThreadedParameter, Bool(info.IsGpuMultiThreaded()));
    add(P::GpuSizeParameter, Decimal(info.GpuSize()));
    // The key is left out when the source is empty, so a reader must not expect it in each
    // profile.
    if (const std::string source = info.CpuNameSource(); !source.empty())
        add(P::CpuNameSourceParameter, source);
    add(P::CpuNameParameter, info.CpuName());
    add(P::CpuTypeParameter, info.CpuType());
    add(P::CpuVendorParameter, info.CpuVendor());
    add(P::CpuCoresParameter, Decimal(info.CpuCores()));
    // A frequency below 1 counts as unknown and its key is left out: 0 sends nothing, 1 sends "1".
    // The minimum below is tested separately, so either may appear without the other.
    if (const auto max = info.MaxCpuFrequency(); max >= 1) add(P::MaxCpuFrequencyParameter, Decimal(max));
    if (const auto min = info.MinCpuFrequency(); min >= 1) add(P::MinCpuFrequencyParameter, Decimal(min));
    add(P::RamFreeSizeParameter, std::to_string(info.RamFreeSize()));
    add(P::RamTotalSizeParameter, std::to_string(info.RamTotalSize()));
    add(P::ScreenOrientationParameter, ScreenOrientationName(info.ScreenOrientation()));
    add(P::ScreenDpiParameter, BasicUtility::ToStringInvariant(info.ScreenDpi(), 0, true));
    add(P::ScreenWidthParameter, Decimal(info.ScreenWidth()));
    add(P::ScreenHeightParameter, Decimal(info.ScreenHeight()));
    add(P::BrightnessParameter, BasicUtility::ToStringInvariant(info.Brightness(), 2, true));
    add(P::MainStorageFreeSizeParameter, Decimal(info.MainStorageFreeSize()));
    add(P::MainStorageTotalSizeParameter, Decimal(info.MainStorageTotalSize()));
    add(P::ExtendedStorageFreeSizeParameter, Decimal(info.ExtendedStorageFreeSize()));
    add(P::ExtendedStorageTotalSizeParameter, Decimal(info.ExtendedStorageTotalSize()));
    add(P::LocaleParameter, info.Locale());
    // Formatted from the local reading, so it needs the time zone in the next pair to be placed on
    // a common time line.
    add(P::CurrentTimeParameter, InvariantTime(info.CurrentTime()));
    add(P::TimeZoneParameter, info.TimeZone());
    add(P::ConnectionCarrierNameParameter, info.ConnectionCarrierName());
    add(P::NetworkReachabilityParameter, NetworkReachabilityName(info.NetworkReachability()));
    add(P::IsHeadphonesPluggedParameter, info.IsHeadphonesPlugged());
    // Left out altogether when the consent form is off, so a missing key does not mean false.
    if (withGdprZone) add(P::IsGdprZoneParameter, info.IsGdprZone());
    add(P::EditorVersionParameter, info.EngineVersion());
    add(P::SDKVersionParameter, info.SDKVersion());
    return map;
}

void AnalyticsUserService::SendUserInfo() {
    if (!_userAnalyticsInfo) return;
    // Built once before the loop, so all adapters see the same readings, such as one battery level
    // and one time.
    const JsonMap map = BuildUserInfo(*_userAnalyticsInfo, _withGdprZone);
    const IUserAnalyticsInfo& info = *_userAnalyticsInfo;
    // Adapters get both the info object and the finished map; the base adapter sends only the map.
    CallEachGuarded(_analyticsUsers, "SendUserInfo",
                    [&](IAnalyticsUser& adapter) { adapter.SendUserInfo(info, map); });
}

// Runs on the app state subscription. Adapters derived from AbstractUserAnalytics send an event
// only if they received a background report before, so the two reports must reach the same
// adapters.
void AnalyticsUserService::SendAppForeground() {
    CallEachGuarded(_analyticsUsers, "SendAppForeground",
                    [](IAnalyticsUser& adapter) { adapter.SendAppForeground(); });
}

// Sends no event by itself in the base adapter, which only notes the time for the next return.
void AnalyticsUserService::SendAppBackground() {
    CallEachGuarded(_analyticsUsers, "SendAppBackground",
                    [](IAnalyticsUser& adapter) { adapter.SendAppBackground(); });
}

// Called by the subscription made in the constructor; the base adapter ignores it, so only
// adapters that override it react.
void AnalyticsUserService::SendQuendelSdkInited(const QuendelInitInfo& initInfo) {
    CallEachGuarded(_analyticsUsers, "SendQuendelSdkInited",
                    [&](IAnalyticsUser& adapter) { adapter.SendQuendelSdkInited(initInfo); });
}

// Nothing in this service subscribes to consent changes, so the code that closes the form has to
// call this.
void AnalyticsUserService::SendCmpClosed(const ICmpInfo& info) {
    CallEachGuarded(_analyticsUsers, "SendCmpClosed",
                    [&](IAnalyticsUser& adapter) { adapter.SendCmpClosed(info); });
}

// formNumber is passed on unchanged and unchecked; the base adapter ignores it.
void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    CallEachGuarded(_analyticsUsers, "SendTryShowUpdateCmp",
                    [&](IAnalyticsUser& adapter) { adapter.SendTryShowUpdateCmp(formNumber); });
}

} // namespace quendel
