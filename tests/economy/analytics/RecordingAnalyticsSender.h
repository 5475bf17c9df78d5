/*
 * Turns each call on an analytics sender into a plain value that tests can compare and print. The
 * recorder appends to a vector owned by the test, so the calls stay readable after the sender
 * itself has been handed over to the code under test.
 */
#pragma once

#include "economy/analytics/IAnalyticsSender.h"

#include <ostream>
#include <string>
#include <vector>

namespace economy_test {

/// One call a sender received.
struct SentCall {
    std::string Kind; // "event", "level_start", "level_completed", "level_failed", "purchase_success", ...
    // Also holds the transaction id of a successful purchase and the message of a purchase error;
    // empty for the other kinds.
    std::string EventName;
    JsonMap Properties;
    // Both flags stay false for kinds other than "event", whose methods take no targets.
    bool ToOstrel = false;
    bool ToAppMetrica = false;
    bool operator==(const SentCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SentCall& call);

/// Keeps every call in order, with the properties it was handed.
class RecordingAnalyticsSender final : public IAnalyticsSender {
public:
    explicit RecordingAnalyticsSender(std::vector<SentCall>& calls) : _calls(calls) {}

    void SendEvent(const std::string& eventName, JsonMap properties, bool isSendToOstrel,
                   bool isSendToAppMetrica) override {
        _calls.push_back({"event", eventName, std::move(properties), isSendToOstrel, isSendToAppMetrica});
    }
    void NotifyLevelStart(JsonMap properties) override {
        _calls.push_back({"level_start", "", std::move(properties)});
    }
    void NotifyLevelCompleted(JsonMap properties, bool completed) override {
        _calls.push_back({completed ? "level_completed" : "level_failed", "", std::move(properties)});
    }
    void PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase) override {
        _calls.push_back({"purchase_success", purchase.TransactionId, {{"product", purchase.ProductId}}});
    }
    void StoreShow() override { _calls.push_back({"store_show", "", {}}); }
    void PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase) override {
        _calls.push_back({"purchase_initiate", "", {{"product", purchase.ProductId}}});
    }
    void PurchaseError(const AnalyticsPurchaseError& purchase) override {
        _calls.push_back({"purchase_error", purchase.ErrorMessage, {{"product", purchase.ProductId}}});
    }

private:
    // A reference, so the vector must outlive this sender.
    std::vector<SentCall>& _calls;
};

} // namespace economy_test
