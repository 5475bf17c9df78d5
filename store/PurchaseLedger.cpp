/*
 * Keeps the grant state of each transaction in memory and mirrors it as one JSON text in the
 * preference store. The constructor loads it once; after that lookups use only the entries in
 * memory, and each change rewrites the whole list. A grant goes through MarkGranting and then
 * MarkGranted, so a loaded entry still at granting tells of a grant whose end was not recorded.
 */
#include "store/PurchaseLedger.h"

#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* Version = "1.0";

std::string_view StateName(PurchaseLedger::State state) {
    return state == PurchaseLedger::State::Granted ? "granted" : "granting";
}

} // namespace

PurchaseLedger::PurchaseLedger(pr::IPreferenceStore& store) : _store(store) { Read(); }

void PurchaseLedger::Read() {
    // An absent key is a normal first run: the ledger starts empty and no error is logged.
    if (!_store.HasKey(SaveKey)) return;
    const std::string text = _store.GetString(SaveKey);
    auto read = pr::JsonInput::Parse(text);
    const nlohmann::json* grants = nullptr;
    if (read.Value && read.Value->is_object() && read.Value->contains("Grants") &&
        (*read.Value)["Grants"].is_array())
        grants = &(*read.Value)["Grants"];
    if (!grants) {
        pr::Log::Error(
            fmt::format("Store: the purchase ledger is unreadable ({}); it is kept as {}.damaged and "
                        "starts empty",
                        read.Error.empty() ? "no \"Grants\" list" : read.Error, SaveKey));
        _store.SetString(std::string(SaveKey) + ".damaged", text);
        return;
    }
    for (const nlohmann::json& grant : *grants) {
        if (!grant.is_object()) continue;
        // Any state but "granted", a missing one included, is read as Granting, which
        // PurchasesController closes without granting again.
        Entry entry{grant.value("TransactionId", ""), grant.value("ProductId", ""),
                    grant.value("State", "") == "granted" ? State::Granted : State::Granting};
        // An entry with no id names no transaction, so it is dropped and the next Save leaves it
        // out.
        if (!entry.TransactionId.empty()) _entries.push_back(std::move(entry));
    }
}

bool PurchaseLedger::Save() const {
    nlohmann::json grants = nlohmann::json::array();
    for (const Entry& entry : _entries)
        grants.push_back({{"TransactionId", entry.TransactionId},
                          {"ProductId", entry.ProductId},
                          {"State", StateName(entry.GrantState)}});
    return _store.SetString(SaveKey, nlohmann::json{{"Grants", grants}, {"Version", Version}}.dump());
}

PurchaseLedger::Entry* PurchaseLedger::Find(std::string_view transactionId) {
    // The pointer leads into the vector and a later push_back can invalidate it, so it must not be
    // kept.
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& entry) { return entry.TransactionId == transactionId; });
    return found == _entries.end() ? nullptr : &*found;
}

PurchaseLedger::State PurchaseLedger::StateOf(std::string_view transactionId) const {
    const Entry* entry = const_cast<PurchaseLedger*>(this)->Find(transactionId);
    return entry ? entry->GrantState : State::None;
}

bool PurchaseLedger::MarkGranting(const std::string& transactionId, const std::string& productId) {
    if (Entry* entry = Find(transactionId)) {
        entry->GrantState = State::Granting;
    } else {
        _entries.push_back({transactionId, productId, State::Granting});
    }
    return Save();
}

bool PurchaseLedger::MarkGranted(const std::string& transactionId) {
    Entry* entry = Find(transactionId);
    // An unknown id is refused, not added: MarkGranting has to enter it first, together with its
    // product id.
    if (!entry) return false;
    entry->GrantState = State::Granted;
    return Save();
}
