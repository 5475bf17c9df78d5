#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pr {
class IPreferenceStore;
}

/// Every purchase the store has granted, by transaction id, kept in the device store under its own
/// key. A grant is entered as "granting" before it starts and "granted" once it is saved, so a
/// purchase delivered again (after a crash, or by a store that sends it twice) is never granted twice.
class PurchaseLedger {
public:
    static constexpr const char* SaveKey = "StorePurchaseLedger";
    enum class State { None, Granting, Granted };

    struct Entry {
        std::string TransactionId;
        std::string ProductId;
        State GrantState = State::None;
    };

    /// Reads the saved ledger; a damaged one is logged, kept aside under "<key>.damaged", and the
    /// ledger starts empty. `store` must outlive the ledger.
    explicit PurchaseLedger(pr::IPreferenceStore& store);

    State StateOf(std::string_view transactionId) const;
    /// Each answers whether the change was saved.
    bool MarkGranting(const std::string& transactionId, const std::string& productId);
    bool MarkGranted(const std::string& transactionId);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Read();
    bool Save() const;
    Entry* Find(std::string_view transactionId);

    pr::IPreferenceStore& _store;
    std::vector<Entry> _entries;
};
