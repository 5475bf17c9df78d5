/*
 * Checks how the privacy and terms pages open, either in the in-app web view or, without that
 * setting, in the system browser. Each test sets the route, links and scripted web view before
 * starting the SDK, then asks for pages through QuendelPrivacyPolicy and reads the presenter's
 * state or the log.
 */
#include "platform/clients/web_view/WebViewClient.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/InAppWebPresenter.h"
#include "sdk/core/privacy/QuendelPrivacyPolicy.h"
#include "tests/sdk/core/privacy/PrivacyFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;

class WebPresenterTest : public sdk_test::PrivacyFixture {
protected:
    // An earlier acceptance, so that StartSdk finishes without waiting at the privacy window.
    void SetUp() override { Store().SetInt(PrivacyPolicyService::GdprKey, 1); }
};

TEST_F(WebPresenterTest, ASecondPageWhileOneIsOpenIsRefusedAndTheShownAddressStays) {
    Settings()._coreSettings._useInAppWebPresenter = true;
    // The view closes by itself after one second, which falls within the 1.2 seconds run below.
    SetScenario({{"web_view", {{"closeAfterSeconds", 1.0}}}});
    ASSERT_TRUE(StartSdk());
    auto* presenter = dynamic_cast<InAppWebPresenter*>(Quendel::WebPresenter());
    ASSERT_NE(presenter, nullptr);
    int showed = 0, closed = 0;
    presenter->OnShowed().Add([&] { ++showed; });
    presenter->OnClosed().Add([&] { ++closed; });
    QuendelPrivacyPolicy::ShowPrivacyPolicy();
    // No frame has run since the first page was requested, so that page is still open when this
    // request arrives.
    QuendelPrivacyPolicy::ShowTermsOfUse();
    EXPECT_EQ(presenter->Url(), "https://example.com/privacy")
        << "a refused page does not replace the address";
    EXPECT_TRUE(
        Log().Contains("Can't open url 'https://example.com/terms', cause web view already displayed!"));
    // Showing is reported at once, without a frame in between, and the refused page adds no second
    // event.
    EXPECT_EQ(showed, 1);
    RunSeconds(1.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(presenter->IsWebViewActive());
    // Closing clears the address and the active state, so the terms page refused earlier can now
    // open.
    EXPECT_EQ(presenter->Url(), "");
    QuendelPrivacyPolicy::ShowTermsOfUse();
    EXPECT_EQ(presenter->Url(), "https://example.com/terms");
}

TEST_F(WebPresenterTest, ThePageThatFailsToLoadIsLoggedAndTheViewStays) {
    Settings()._coreSettings._useInAppWebPresenter = true;
    SetScenario(
        {{"web_view", {{"load", {{"outcome", "failure"}, {"code", 503}, {"message", "unavailable"}}}}}});
    ASSERT_TRUE(StartSdk());
    QuendelPrivacyPolicy::ShowPrivacyPolicy();
    // The scripted failure is given a couple of frames to arrive before the log is read.
    RunFrames(2);
    EXPECT_TRUE(Log().Contains(
        "URL 'https://example.com/privacy' load failed with status '503', error: 'unavailable'"));
    EXPECT_TRUE(dynamic_cast<InAppWebPresenter*>(Quendel::WebPresenter())->IsWebViewActive());
}

TEST_F(WebPresenterTest, TheSystemBrowserOpensOnlyHttpsLinks) {
    // Only the terms link is replaced. The fixture's https privacy link stays, so one start covers
    // both an accepted and a refused link.
    Settings()._privacyPolicySettings._androidTermsLink = "javascript:alert(1)";
    ASSERT_TRUE(StartSdk());
    QuendelPrivacyPolicy::ShowPrivacyPolicy();
    QuendelPrivacyPolicy::ShowTermsOfUse();
    EXPECT_TRUE(Log().Contains("The system browser would open https://example.com/privacy"));
    EXPECT_TRUE(Log().Contains("The link is not opened", pr::LogLevel::Warning));
    EXPECT_FALSE(Log().Contains("would open javascript"));
}

} // namespace
