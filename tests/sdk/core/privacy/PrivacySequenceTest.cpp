/*
 * Runs whole SDK starts and checks the privacy step: whether the window appears, which text it
 * shows, whether a consent form follows and what is stored. Settings, scripted consent answers and
 * earlier acceptances have to be in place before StartSdk, which runs a limited number of frames
 * and returns whether the start finished. A false result therefore means it is still waiting, for
 * the player or for the consent client. GdprKey marks the window as accepted, while TcfGdprKey
 * also depends on the consent status.
 */
#include "sdk/core/AbstractModuleInstaller.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/AdMobConsentManager.h"
#include "sdk/core/privacy/CmpInfo.h"
#include "sdk/core/privacy/IConsentAnalytics.h"
#include "sdk/core/privacy/QuendelPrivacyPolicy.h"
#include "tests/sdk/core/privacy/PrivacyFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quendel;
using Service = PrivacyPolicyService;

class PrivacySequenceTest : public sdk_test::PrivacyFixture {
protected:
    // Call it before StartSdk: it switches the consent form on and scripts how the consent client
    // answers.
    void UseConsentForm(nlohmann::json consent) {
        Settings()._privacyPolicySettings._useAdMobConsentForn = true;
        SetScenario({{"consent", std::move(consent)}});
    }
    AdMobConsentManager* Consent() {
        // Gives null when no manager is bound or when the bound one is of another type.
        return dynamic_cast<AdMobConsentManager*>(Quendel::GetServiceLocator().Resolve<IConsentManager>());
    }
};

/// Records what the consent manager hands to the analytics.
class RecordingConsentAnalytics : public IConsentAnalytics {
public:
    void SendCmpClosed(const ICmpInfo& info) override { closed.push_back(info.Num()); }
    void SendTryShowUpdateCmp(int formNumber) override { tries.push_back(formNumber); }
    std::vector<int> closed, tries;
};

/// An analytics module that is ready at once, so consent records go out when a form closes.
class ReadyAnalyticsModule : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }
    pr::Task<void> Initialize() override { return Ready(this); }

protected:
    bool IsModuleNeedToBeInstalled() override { return true; }
    void InstallModule() override {}

private:
    // Awaits nothing, so the module counts as initialized as soon as this task has run.
    static pr::Task<void> Ready(ReadyAnalyticsModule* self) {
        self->SetIsInitialized(true);
        co_return;
    }
};

TEST_F(PrivacySequenceTest, AFirstStartWithoutConsentShowsTheWindowUntilThePlayerAccepts) {
    EXPECT_FALSE(StartSdk(60)) << "the start waits for the player";
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Description(), PrivacyPolicyController::GetDefaultTexts().DefaultDescription);
    EXPECT_EQ(Stored(Service::GdprKey), 0) << "a window on screen is no consent";
    TapAccept();
    EXPECT_TRUE(RunUntil([] { return Quendel::IsInitialized(); }, 10));
    EXPECT_EQ(Stored(Service::GdprKey), 1);
    // The consent form is not in use here, so accepting the plain window leaves this key alone.
    EXPECT_EQ(Stored(Service::TcfGdprKey), 0);
    // The window is not expected to vanish within the tap itself, so a few frames pass before the
    // lookup.
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr) << "the window is destroyed once accepted";
    EXPECT_TRUE(Log().Contains("Quendel:I: user_gdpr_time time in PrivacyPolicyModule (+"));
}

TEST_F(PrivacySequenceTest, AnAcceptedWindowIsNotShownAgain) {
    // Stands for an acceptance from an earlier start, so this one must finish without a tap.
    Store().SetInt(Service::GdprKey, 1);
    EXPECT_TRUE(StartSdk(10));
    EXPECT_FALSE(Log().Contains("Request GDPR"));
}

struct StatusCase {
    const char* status;
    bool acceptedBefore;
    // Points to a member, so a case can pick one of the default texts without repeating its
    // wording.
    std::string PrivacyPolicyTexts::*description;
    int tcfAfter;
};
class PrivacyDescriptionTest : public PrivacySequenceTest,
                               public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PrivacyDescriptionTest, TheDescriptionAndTheStoredAcceptanceFollowTheConsentStatus) {
    const StatusCase& each = GetParam();
    if (each.acceptedBefore) Store().SetInt(Service::GdprKey, 1);
    UseConsentForm({{"status", each.status}});
    // The window appears in all the cases, even for "Obtained" with its earlier acceptance,
    // because TcfGdprKey is not stored yet.
    EXPECT_FALSE(StartSdk(30));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Description(), PrivacyPolicyController::GetDefaultTexts().*each.description);
    TapAccept();
    EXPECT_TRUE(RunUntil([] { return Quendel::IsInitialized(); }, 120));
    EXPECT_EQ(Stored(Service::GdprKey), 1);
    EXPECT_EQ(Stored(Service::TcfGdprKey), each.tcfAfter);
}

// "Required" shows the TCF text and stores 1. "NotRequired" acts as if there were no form: default
// text, 0 stored. "Obtained" after a plain acceptance shows the text for players moving from the
// default to TCF, and also ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Statuses, PrivacyDescriptionTest,
    ::testing::Values(StatusCase{"Required", false, &PrivacyPolicyTexts::TcfDescription, 1},
                      StatusCase{"NotRequired", false, &PrivacyPolicyTexts::DefaultDescription, 0},
                      StatusCase{"Obtained", true, &PrivacyPolicyTexts::DefaultToTcfDescription, 1}),
    [](const auto& info) { return std::string(info.param.status); });

TEST_F(PrivacySequenceTest, WithStatusRequiredTheFormFollowsTheWindowAndItsRecordWaitsForAnalytics) {
    UseConsentForm({{"answer", "accept"}});
    // Takes the place of the tap, so the start runs through the window and on to the form
    // unattended.
    PrivacyPolicyController::AcceptForThisRun("the test");
    ASSERT_TRUE(StartSdk(120));
    EXPECT_EQ(Stored(Service::GdprKey), 1);
    EXPECT_EQ(Stored(Service::TcfGdprKey), 1);
    EXPECT_EQ(Stored(AdMobConsentManager::FormNumberKey), 2) << "the first form had number 1";
    EXPECT_EQ(Store().GetString("IABTCF_TCString"), "CQsample-accept-all.AAAA");
    EXPECT_GE(Store().FlushCount(), 1) << "the form counter is flushed";
    EXPECT_EQ(JournalCount("consent", "formClosed"), 1u);
    EXPECT_TRUE(Log().Contains("user_consent_time time in PrivacyPolicyModule"));
    EXPECT_TRUE(Log().Contains("admob_consent_form_load_time time in PrivacyPolicyModule"));
}

TEST_F(PrivacySequenceTest, AConsentClientThatNeverAnswersEndsAsAnErrorAtItsBound) {
    UseConsentForm({{"infoUpdate", "never"}});
    PrivacyPolicyController::AcceptForThisRun("the test");
    // At 60 frames a second this is nine seconds, just inside the bound, so the start must still
    // be waiting. The next two seconds cross it, and the start then finishes despite the error.
    EXPECT_FALSE(StartSdk(9 * 60)) << "the bound is ten seconds";
    EXPECT_TRUE(RunUntil([] { return Quendel::IsInitialized(); }, 2 * 60));
    EXPECT_TRUE(
        Log().Contains("OnInitializeConsentInfo: Failed withErrorCode: -2 and Message: the consent platform "
                       "did not answer within 10000 ms"));
    // The timeout brings no status, so no form is loaded and no TCF acceptance is stored.
    EXPECT_FALSE(Consent()->IsUserConsentMutable()) << "the status stays Unknown";
    EXPECT_EQ(Stored(Service::TcfGdprKey), 0);
    EXPECT_EQ(JournalCount("consent", "loadConsentForm"), 0u);
}

TEST_F(PrivacySequenceTest, AnUpdateRequestThatEndsWithoutAFormLetsTheNextOneThrough) {
    UseConsentForm({{"status", "NotRequired"}});
    PrivacyPolicyController::AcceptForThisRun("the test");
    ASSERT_TRUE(StartSdk(60));
    for (int request = 0; request < 2; ++request) {
        QuendelPrivacyPolicy::ResetConsentFormStatus();
        // With "NotRequired" no form opens, so no closing form can mark the request as finished.
        // The request has to end by itself, or the second one would be held back and the journal
        // would stop at 2 instead of 3.
        QuendelPrivacyPolicy::ShowUpdateConsentForm();
        RunFrames(30);
    }
    EXPECT_EQ(JournalCount("consent", "requestConsentInfoUpdate"), 3u) << "the start, then each request";
}

TEST_F(PrivacySequenceTest, TwoUpdateFormsRaiseTheCounterByTwoAndSendConsecutiveRecords) {
    UseConsentForm({{"status", "Obtained"}, {"answer", "reject"}});
    // With both acceptances stored, the start shows neither window nor form, so the numbering
    // begins with the first update request.
    Store().SetInt(Service::GdprKey, 1);
    Store().SetInt(Service::TcfGdprKey, 1);
    RecordingConsentAnalytics analytics;
    // Bound before the start, because the locator keeps the first binding of a type and skips
    // later ones. The recorder is a local and stays owned by the test.
    Quendel::GetServiceLocator().Bind<IConsentAnalytics>().FromInstance(&analytics);
    // With analytics ready, each record goes out as its form closes instead of waiting.
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<ReadyAnalyticsModule>());
    ASSERT_TRUE(StartSdk(60));
    int closedEvents = 0;
    QuendelPrivacyPolicy::OnConsentFormClosed().Add([&] { ++closedEvents; });
    for (int request = 0; request < 2; ++request) {
        QuendelPrivacyPolicy::ShowUpdateConsentForm();
        // Gives the form time to open and close before the next request.
        RunFrames(60);
    }
    EXPECT_EQ(analytics.tries, (std::vector<int>{1, 2}));
    EXPECT_EQ(analytics.closed, (std::vector<int>{1, 2}));
    // The key holds the number for the next form: forms 1 and 2 were used, which leaves 3.
    EXPECT_EQ(Stored(AdMobConsentManager::FormNumberKey), 3);
    EXPECT_EQ(closedEvents, 2);
}

TEST_F(PrivacySequenceTest, AMissingWindowTemplateFallsBackToTheBuiltInWindowWithTheSameTexts) {
    // Replaces the name set by the fixture with one that no template has, which forces the
    // fallback.
    Settings()._privacyPolicySettings._privacyPolicyPrefab = "NoSuchWindow";
    EXPECT_FALSE(StartSdk(30));
    EXPECT_TRUE(
        Log().Contains("The privacy window template \"NoSuchWindow\" cannot be made", pr::LogLevel::Warning));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Description(), PrivacyPolicyController::GetDefaultTexts().DefaultDescription);
    TapAccept();
    EXPECT_TRUE(RunUntil([] { return Quendel::IsInitialized(); }, 10));
}

} // namespace
