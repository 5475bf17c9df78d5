#pragma once

#include "platform/clients/common/ClientError.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/privacy/CmpInfo.h"
#include "sdk/core/privacy/IConsentManager.h"

#include <memory>
#include <optional>

namespace pr::clients {
class ConsentPlatformClient;
struct ConsentForm;
enum class ConsentStatus;
} // namespace pr::clients

namespace quendel {

class IInitObserver;
class IModulesInitializer;

/// The consent manager over the consent platform's client: asks the status, loads and shows the
/// form at first start and on request, counts the forms and hands each result to the analytics.
/// Every client call has a bound (`ClientCallBoundMilliseconds`): a callback that does not come
/// ends the call as an error. Without a client every call ends at once as an error.
class AdMobConsentManager final : public IConsentManager {
public:
    static constexpr const char* FormNumberKey = "Quendel.Cmp.FormNum";
    static constexpr int64_t ClientCallBoundMilliseconds = 10000;

    AdMobConsentManager();
    ~AdMobConsentManager() override;

    SdkEvent<>& OnConsentStatusUpdate() override { return _onConsentStatusUpdate; }
    SdkEvent<>& OnConsentFormShowed() override { return _onConsentFormShowed; }
    SdkEvent<>& OnConsentFormClosed() override { return _onConsentFormClosed; }
    std::string PluginVersion() const override;
    pr::clients::ConsentStatus ConsentStatus() const;
    bool IsUserConsentRequired() const override;
    bool IsConsentStatusKnown() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;
    pr::Task<void> Initialize() override;
    pr::Task<void> LoadConsentForm() override;
    pr::Task<void> ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;
    bool IsFormWaitingForPlayer() const override { return _isFormOnScreen; }

    int FormNumber() const;
    void SetClientCallBound(int64_t milliseconds) { _boundMilliseconds = milliseconds; }

private:
    pr::Task<void> UpdateConsentStatus();
    pr::Task<void> ShowUpdateConsentForm();
    void OnInitializeConsentInfo(std::optional<pr::clients::ClientError> error);
    void OnConsentFormLoaded(std::shared_ptr<pr::clients::ConsentForm> form,
                             std::optional<pr::clients::ClientError> error);
    void OnCloseInitialConsentForm(std::optional<pr::clients::ClientError> error);
    void OnCloseUpdateConsentForm(std::optional<pr::clients::ClientError> error);
    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType module);
    /// Waits while `busy` holds; false (and `onBound` run) when the bound came first.
    pr::Task<bool> WaitForClient(std::function<bool()> busy);
    std::string StatusName() const;
    void Info(const std::string& text) const;
    IInitObserver* Observer() const;

    pr::clients::ConsentPlatformClient* _client;
    SdkEvent<> _onConsentStatusUpdate{"OnConsentStatusUpdate handler"};
    SdkEvent<> _onConsentFormShowed{"OnConsentFormShowed handler"};
    SdkEvent<> _onConsentFormClosed{"OnConsentFormClosed handler"};
    std::shared_ptr<pr::clients::ConsentForm> _consentForm;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isInitialConsentFormPassed = false;
    bool _isFirstFormLoading = true;
    bool _isUpdateConsentFormShowing = false;
    bool _isFormOnScreen = false;
    bool _isInitialized = false;
    std::unique_ptr<CmpInfo> _currentCmpFormInfo;
    std::unique_ptr<CmpInfo> _cachedCmpFormInfo;
    pr::ScopedConnection _moduleInitialized;
    IModulesInitializer* _modulesInitializer = nullptr;
    // Each request's number: an answer that comes after its bound belongs to no request.
    uint64_t _infoRequest = 0;
    uint64_t _formRequest = 0;
    int64_t _boundMilliseconds = ClientCallBoundMilliseconds;
    /// Read by the client's callbacks: empty once this manager is gone.
    std::shared_ptr<AdMobConsentManager*> _self;
};

} // namespace quendel
