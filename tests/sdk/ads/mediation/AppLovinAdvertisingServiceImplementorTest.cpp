/*
 * Runs the advertising facade against a simulated ad client and checks what the client was told,
 * as its journal shows it, and what the facade and the analytics recorder answer. Fixtures build
 * on one another: a constructor changes the settings or the scenario, and the test body then calls
 * StartAds, so those changes are in place before the client starts. The cases cover a normal
 * start, a start with one ad type, a start while offline, a failed start and the consent flag. For
 * the last, a scripted consent manager is bound into the service locator before the start.
 */
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "tests/sdk/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using quendel::AdType;
using quendel::QuendelAdvertising;

class AppLovinService : public sdk_test::AdsFixture {
protected:
    // Fragments are pieces of compact JSON text, so a test has to spell keys in the journal's
    // order and without spaces.
    size_t Journal(const std::string& fragment) const { return JournalCount("ad_mediation", fragment); }
};

TEST_F(AppLovinService, StartPassesTheSettingsAndMasksIdsAndKeysInTheJournal) {
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
    EXPECT_EQ(Journal("\"call\":\"setHasUserConsent\",\"args\":{\"value\":true}"), 1u);
    // The word "set" stands where the key would be: it proves that a value was passed without
    // showing it.
    EXPECT_EQ(Journal("\"call\":\"setSdkKey\",\"args\":{\"sdkKey\":\"set\"}"), 1u);
    // Three ad unit ids are passed with the fixture's settings; the interstitial-only start
    // further down passes one.
    EXPECT_EQ(Journal("\"adUnitIds\":[\"set\",\"set\",\"set\"]"), 1u);
    EXPECT_EQ(JournalCount("audience_network", "\"options\":[\"LDU\"]"), 1u);
    EXPECT_EQ(Journal("sample-"), 0u);
    EXPECT_EQ(JournalCount("prebid", "sample-"), 0u);
}

class AppLovinOnlyInterstitials : public AppLovinService {
protected:
    AppLovinOnlyInterstitials() {
        // Replaces the whole set of supported types, so rewarded and banner are off.
        Settings()._advertisingSettings._supportedAdModules = quendel::AdTypeInterstitial;
    }
};

TEST_F(AppLovinOnlyInterstitials, OnlyTheInterstitialUnitStartsAndLoads) {
    ASSERT_TRUE(StartAds());
    EXPECT_TRUE(WaitUntilAvailable(AdType::Interstitial));
    EXPECT_EQ(Journal("\"adUnitIds\":[\"set\"]"), 1u);
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::Banner, "p"));
    // No rewarded call reached the client, so the false answers come from the type being off and
    // not from a load still under way.
    EXPECT_EQ(Journal("\"format\":\"rewarded\""), 0u);
}

class AppLovinOfflineStart : public AppLovinService {
protected:
    AppLovinOfflineStart() {
        // Online after three seconds: the test looks once at two seconds, where nothing may have
        // started, and then waits past the third.
        SetScenario({{"reachability", {{"online", false}, {"onlineAfterSeconds", 3}}}});
    }
};

TEST_F(AppLovinOfflineStart, WarnsAtOnceAndReportsTheSuccessWhenTheClientStartsLater) {
    // StartAds succeeds although the client cannot start yet; the init report is there at once,
    // the success report is not.
    ASSERT_TRUE(StartAds());
    EXPECT_EQ(Analytics().Of("MediationInit:AppLovin").size(), 1u);
    EXPECT_TRUE(Analytics().Of("MediationInitSuccess:AppLovin").empty());
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    RunSeconds(2);
    EXPECT_EQ(Journal("sdkInitialized"), 0u);
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo, 4));
    // The manager kept listening after the warning.
    EXPECT_EQ(Analytics().Of("MediationInitSuccess:AppLovin").size(), 1u);
    // A late start is not booked as a failure as well: one init, one success, no fail.
    EXPECT_TRUE(Analytics().Of("MediationInitFail:AppLovin").empty());
}

class AppLovinFailedStart : public AppLovinService {
protected:
    AppLovinFailedStart() { SetScenario({{"ad_mediation", {{"initialize", "failure"}}}}); }
};

TEST_F(AppLovinFailedStart, ReportsTheFailureAndNoAdBecomesAvailable) {
    // StartAds returns true here too, so its result does not tell whether the mediation came up.
    ASSERT_TRUE(StartAds());
    RunSeconds(3);
    EXPECT_EQ(Analytics().Of("MediationInitFail:AppLovin").size(), 1u);
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    // After a failed start no load may be sent to the client.
    EXPECT_EQ(Journal("\"call\":\"load\""), 0u);
    // A service that failed to start does not count as available, so this check finds an empty
    // list and logs it once.
    QuendelAdvertising::ValidateIntegration();
    EXPECT_EQ(sdk_test::Occurrences(Log(), "Empty list of available advertising services!"), 1u);
}

/// A consent manager whose status the test sets.
class ScriptedConsent final : public quendel::IConsentManager {
public:
    // Both flags false is the unknown status. The test sets them before StartAds and changes them
    // again before it invokes the closed event.
    bool known = false;
    bool mutableConsent = false;
    quendel::SdkEvent<>& OnConsentStatusUpdate() override { return _update; }
    quendel::SdkEvent<>& OnConsentFormShowed() override { return _showed; }
    quendel::SdkEvent<>& OnConsentFormClosed() override { return _closed; }
    std::string PluginVersion() const override { return "test"; }
    // Follows mutableConsent alone, while IsUserConsentMutable also needs a known status: with
    // known false and mutableConsent true, consent is required but not mutable.
    bool IsUserConsentRequired() const override { return mutableConsent; }
    bool IsUserConsentMutable() const override { return known && mutableConsent; }
    bool IsConsentStatusKnown() const override { return known; }
    bool IsConsentFormAvailable() const override { return false; }
    // The coroutines finish without suspending, so a start that awaits them is not held up.
    pr::Task<void> Initialize() override { co_return; }
    pr::Task<void> LoadConsentForm() override { co_return; }
    pr::Task<void> ShowInitialConsentForm() override { co_return; }
    void TryShowUpdateConsentForm() override {}
    void ResetConsentStatus() override {}
    bool IsFormWaitingForPlayer() const override { return false; }

private:
    // The accessors hand out references to these events, so the manager has to outlive the use of
    // them.
    quendel::SdkEvent<> _update, _showed, _closed;
};

struct ConsentCase {
    const char* name;
    bool known;
    bool mutableConsent;
    // The expected outcome: whether the start tells the client true.
    bool hasConsent;
};

class AppLovinConsent : public AppLovinService, public ::testing::WithParamInterface<ConsentCase> {
protected:
    ScriptedConsent consent;
};

TEST_P(AppLovinConsent, IsGivenOnlyForAKnownStatusThatCannotChangeAndIsAppliedAgainAfterAForm) {
    const ConsentCase& c = GetParam();
    consent.known = c.known;
    consent.mutableConsent = c.mutableConsent;
    quendel::Quendel::ServiceLocator().Bind<quendel::IConsentManager>().FromInstance(&consent);
    ASSERT_TRUE(StartAds(false));
    const std::string given = "\"call\":\"setHasUserConsent\",\"args\":{\"value\":true}";
    // The fragment includes the value true, so a start that passes false, or passes nothing,
    // counts as 0 here.
    EXPECT_EQ(Journal(given), c.hasConsent ? 1u : 0u);
    // The player answers an update form that settles the status: the client learns it.
    consent.known = true;
    consent.mutableConsent = false;
    consent.OnConsentFormClosed().Invoke();
    // Closing the form makes the status be read again. It is now known and fixed, so one more true
    // is sent in each case: NotRequired goes from 1 to 2, the other two from 0 to 1.
    EXPECT_EQ(Journal(given), c.hasConsent ? 2u : 1u);
}

// Unknown is no answer yet, so no consent; a status the player can still change is left to the
// consent strings of the form.
INSTANTIATE_TEST_SUITE_P(Statuses, AppLovinConsent,
                         ::testing::Values(ConsentCase{"Unknown", false, false, false},
                                           ConsentCase{"NotRequired", true, false, true},
                                           ConsentCase{"RequiredOrObtained", true, true, false}),
                         [](const ::testing::TestParamInfo<ConsentCase>& info) {
                             // GoogleTest puts this text into the test's name, so case names must
                             // be unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
