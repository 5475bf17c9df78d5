/*
 * Creates bid requests and answers each load through the hub with a made-up bid or error chosen by
 * the scenario. A request is created first, then loaded, and its callbacks run when the delayed
 * answer arrives. The configuration calls are journalled and do not affect that path; loading does
 * not check that Initialize() was called.
 */
#include "platform/clients/prebid/PrebidClient.h"

#include "platform/clients/common/ClientHub.h"

#include <fmt/format.h>

namespace pr::clients {

namespace {
// These names are used in the journal, as scenario keys and inside the answer ids, so changing one
// also changes which scenario entry applies. They are literals, which lets Load() capture the bare
// pointer for later.
const char* KindName(PrebidRequest::Kind kind) {
    switch (kind) {
    case PrebidRequest::Kind::Banner:
        return "banner";
    case PrebidRequest::Kind::Video:
        return "video";
    case PrebidRequest::Kind::Interstitial:
        return "interstitial";
    }
    return "unknown";
}
} // namespace

PrebidClient::PrebidClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}

PrebidClient::~PrebidClient() = default;

void PrebidClient::Initialize(const std::string& appId) {
    _journal->Write("initialize", {{"appId", appId}});
    // Set at once: initialisation has no scenario outcome and no delayed answer.
    _initialized = true;
}
void PrebidClient::EnableLogging(bool enabled) { _journal->Write("enableLogging", {{"enabled", enabled}}); }
void PrebidClient::UseGeoLocation(bool enabled) {
    _geoLocation = enabled;
    _journal->Write("useGeoLocation", {{"enabled", enabled}});
}
void PrebidClient::SetMraidPolicyCustom() { _journal->Write("setMraidPolicy", {{"policy", "custom"}}); }
void PrebidClient::SetMediationNetworkMax() { _journal->Write("setMediationNetwork", {{"network", "max"}}); }
void PrebidClient::SetMraidSupportedVersions(const std::vector<std::string>& versions) {
    _journal->Write("setMraidSupportedVersions", {{"versions", versions}});
}

// Shared by the three public creators. The slot id goes only to the journal, masked; the request
// itself gets just the kind and size.
std::shared_ptr<PrebidRequest> PrebidClient::Create(PrebidRequest::Kind kind, int width, int height,
                                                    const std::string& slotId) {
    _journal->Write("createRequest", {{"kind", KindName(kind)},
                                      {"width", width},
                                      {"height", height},
                                      {"slotId", Journal::Masked(slotId)}});
    return std::make_shared<PrebidRequest>(kind, width, height);
}

std::shared_ptr<PrebidRequest> PrebidClient::CreateBannerRequest(int width, int height,
                                                                 const std::string& slotId) {
    return Create(PrebidRequest::Kind::Banner, width, height, slotId);
}
std::shared_ptr<PrebidRequest> PrebidClient::CreateVideoRequest(int width, int height,
                                                                const std::string& slotId) {
    return Create(PrebidRequest::Kind::Video, width, height, slotId);
}
std::shared_ptr<PrebidRequest> PrebidClient::CreateInterstitialRequest(const std::string& slotId) {
    // An interstitial has no size from the caller, so 0 by 0 is journalled and stored.
    return Create(PrebidRequest::Kind::Interstitial, 0, 0, slotId);
}

void PrebidClient::Load(const std::shared_ptr<PrebidRequest>& request) {
    // A request loads once. A null or repeated one is ignored without a journal line, and the mark
    // is set even if no answer ever comes.
    if (!request || request->_loaded) return;
    request->_loaded = true;
    const char* kind = KindName(request->GetKind());
    _journal->Write("load", {{"kind", kind}});
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, kind, Outcome::Succeed(0.2));
    if (!outcome.Answers()) return;
    // Numbered when loading starts, so ids follow load order even if delays differ. The counter is
    // shared by all kinds and by both results: a banner bid and then a failed video give
    // prebid-bid-banner-1 and prebid-error-video-2. A load that never answers uses no number.
    const int number = ++_answered;
    // The lambda keeps the request alive and reads its callbacks only when it runs, so one set
    // after Load() but before the answer is still called.
    _hub.Answer(outcome.delaySeconds, [request, outcome, number, kind] {
        if (outcome.Succeeds()) {
            if (request->_onSuccess) request->_onSuccess({fmt::format("prebid-bid-{}-{}", kind, number)});
            return;
        }
        // A failure with no details in the scenario becomes code 1 with "no bid"; code 0 counts as
        // not given.
        PrebidError error{outcome.code != 0 ? outcome.code : 1,
                          outcome.message.empty() ? "no bid" : outcome.message,
                          fmt::format("prebid-error-{}-{}", kind, number)};
        if (request->_onFailure) request->_onFailure(error);
    });
}

} // namespace pr::clients
