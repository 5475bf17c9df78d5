#pragma once

#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/StoreMessages.h"
#include "platform/clients/common/ClientHub.h"
#include "store/PurchaseResultMessageType.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class PurchasesController;
class StoreService;

namespace store_test {

/// The economy with its store over the billing stand-in, whose answers come when the test pumps
/// them, with the authored prices, the purchases kept in the data folder, and every analytics
/// event, result message and completed-purchase message recorded.
class StoreFixture : public economy_test::EconomyFixture,
                     public IMessageHandler<MessagePurchaseCompletedSuccessfully> {
protected:
    StoreFixture();
    ~StoreFixture() override;
    void TearDown() override;

    /// Starts the economy with its store and lets the store become ready.
    bool StartStore(EconomicsConfig config = AuthoredConfig());
    void StopStore();
    /// Lets the stand-in answer what is due.
    void Pump();
    /// The billing scenario (before the store starts); answers are immediate unless it says else.
    void SetBilling(nlohmann::json billing);
    /// The stand-in's kept purchases file, as a later run finds it.
    void WritePurchasesFile(const nlohmann::json& purchases);
    nlohmann::json PurchasesFile() const;

    StoreService& Store();
    PurchasesController& Purchases();

    std::vector<economy_test::SentCall> analytics;
    std::vector<PurchaseResultMessageType> popups;
    /// Product id and place of each completed-purchase message.
    std::vector<std::pair<std::string, std::string>> completed;

    void Handle(MessagePurchaseCompletedSuccessfully& message) override {
        completed.emplace_back(message.ProductId, message.PurchasePlace);
    }

private:
    void OnPopup(PurchaseResultMessageType type) { popups.push_back(type); }

    nlohmann::json _billing = nlohmann::json::object();
    std::unique_ptr<pr::clients::ClientHub> _hub;
};

} // namespace store_test
