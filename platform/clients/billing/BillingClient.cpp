/*
 * Plays the store for one run: it prices the requested products from a JSON file, delivers again
 * what an earlier run left pending or owned, and turns purchase calls into scripted outcomes.
 * Initialize and Purchase only schedule work through the hub; readiness, prices and paid purchases
 * change later, in the scheduled callbacks. A paid purchase enters the pending list before the
 * caller hears of it, and leaves it through Confirm. Purchases are accepted only after the ready
 * answer, one at a time.
 */
#include "platform/clients/billing/BillingClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/reachability/ReachabilityClient.h"
#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace pr::clients {

namespace {

constexpr double kReadyDelaySeconds = 0.3;
constexpr double kPurchaseDelaySeconds = 0.5;
constexpr BillingProductType kTypes[] = {BillingProductType::Consumable, BillingProductType::NonConsumable,
                                         BillingProductType::Subscription};
constexpr PurchaseResult kResults[] = {PurchaseResult::Success, PurchaseResult::Cancelled,
                                       PurchaseResult::Declined, PurchaseResult::NoInternet};

// Gives a value only when the file opens, parses and holds an object at its top level, because the
// callers look up keys in it straight away. A valid document such as a bare list is refused too.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "it cannot be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto read = JsonInput::Parse(text.str());
    error = read.Error;
    if (read.Value && !read.Value->is_object()) {
        error = "it is no JSON object";
        return std::nullopt;
    }
    return std::move(read.Value);
}

// Checks the shape alone: "USD" passes, "usd" and "US" do not, and any three capitals pass whether
// or not a currency uses them.
bool IsCurrencyCode(const std::string& code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string RandomHex(size_t length) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string text;
    // Each draw adds 16 digits, zero-padded, so a length of 24 takes two draws (32 digits) and is
    // then cut to 24.
    while (text.size() < length)
        text += fmt::format("{:016x}", generator());
    text.resize(length);
    return text;
}

// Finds a value by running the name function over the table, so reading accepts exactly the
// spellings that writing produces. A new enum value must be added to its table too, or its name is
// not recognised.
template <class Enum, size_t N>
std::optional<Enum> Named(const Enum (&values)[N], std::string_view name, std::string_view (*nameOf)(Enum)) {
    for (Enum value : values)
        if (nameOf(value) == name) return value;
    return std::nullopt;
}

// The receipt and the restored mark are left out: OnReady makes both again for each delivery.
nlohmann::json Kept(const BillingPurchase& purchase) {
    return {{"productId", purchase.productId},
            {"transactionId", purchase.transactionId},
            {"type", BillingProductTypeName(purchase.type)}};
}

std::optional<BillingPurchase> ReadKept(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    BillingPurchase purchase;
    purchase.productId = entry.value("productId", "");
    purchase.transactionId = entry.value("transactionId", "");
    auto type = Named(kTypes, entry.value("type", ""), &BillingProductTypeName);
    // Both ids and a known type are required; an entry that lacks one gives none, and
    // LoadPurchases skips it while still reading the rest of the list.
    if (purchase.productId.empty() || purchase.transactionId.empty() || !type) return std::nullopt;
    purchase.type = *type;
    return purchase;
}

} // namespace

// These names are saved in the purchases file and matched when it is read, so changing a spelling
// makes entries saved earlier unreadable.
std::string_view BillingProductTypeName(BillingProductType type) {
    switch (type) {
    case BillingProductType::Consumable:
        return "Consumable";
    case BillingProductType::NonConsumable:
        return "NonConsumable";
    case BillingProductType::Subscription:
        return "Subscription";
    }
    return "Unknown";
}

// These are the words a scenario uses in its outcome list, and they also go into the journal.
std::string_view PurchaseResultName(PurchaseResult result) {
    switch (result) {
    case PurchaseResult::Success:
        return "success";
    case PurchaseResult::Cancelled:
        return "cancelled";
    case PurchaseResult::Declined:
        return "declined";
    case PurchaseResult::NoInternet:
        return "no_internet";
    }
    return "unknown";
}

BillingClient::BillingClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {
    // Loaded here rather than in Initialize, so the pending and owned lists are filled before the
    // store is ready.
    LoadPurchases();
}

// Each queued callback holds its own reference to this flag, so it can still read it after the
// client is gone and return before touching `this`.
BillingClient::~BillingClient() { *_alive = false; }

void BillingClient::Initialize(std::vector<BillingProductRequest> products, ReadyHandler onReady,
                               DeliveryHandler onDelivered) {
    _journal->Write("initialize", {{"products", products.size()}});
    const Outcome outcome =
        _hub.GetScenario().OutcomeOf(kName, "initialize", Outcome::Succeed(kReadyDelaySeconds));
    // An outcome that never answers schedules nothing: readiness stays as it was and neither
    // handler is called.
    if (!outcome.Answers()) return;
    _hub.Answer(outcome.delaySeconds, [this, alive = _alive, outcome, products = std::move(products),
                                       onReady = std::move(onReady), onDelivered = std::move(onDelivered)] {
        if (!*alive) return;
        if (!outcome.Succeeds()) {
            const std::string error = outcome.message.empty() ? "the store is unavailable" : outcome.message;
            _journal->Write("initializeFailed", {{"message", error}});
            if (onReady) onReady(false, error);
            return;
        }
        // Prices are loaded before the ready flag is set and the handler runs, so the handler can
        // already look products up and buy. Deliveries start only after it returns.
        LoadPrices(products);
        _isReady = true;
        _journal->Write("ready", {{"products", _products.size()}});
        if (onReady) onReady(true, {});
        OnReady(onDelivered);
    });
}

// Everything pending goes out first, then everything owned, with no look at the requested
// products.
void BillingClient::OnReady(const DeliveryHandler& onDelivered) {
    if (!onDelivered) return;
    // Copies: a handler may confirm, which changes the lists.
    std::vector<BillingPurchase> deliveries = _pending;
    for (BillingPurchase owned : _owned) {
        // The mark is set on the copy; the stored entry keeps false.
        owned.isRestored = true;
        deliveries.push_back(std::move(owned));
    }
    for (BillingPurchase& purchase : deliveries) {
        // Stored purchases carry no receipt, so each delivery gets a new one of 48 hex digits.
        purchase.receipt = RandomHex(48);
        _journal->Write("deliver", {{"productId", purchase.productId}, {"restored", purchase.isRestored}});
        onDelivered(purchase);
    }
}

void BillingClient::LoadPrices(const std::vector<BillingProductRequest>& requests) {
    // The old list goes first, so an unreadable price file leaves nothing to buy, although the
    // client still becomes ready.
    _products.clear();
    std::string error;
    std::optional<nlohmann::json> document;
    if (!_hub.ResourcesRoot().empty()) document = ReadJsonFile(_hub.ResourcesRoot() / kPricesFile, error);
    const nlohmann::json* entries = nullptr;
    if (document && document->contains("products") && (*document)["products"].is_array())
        entries = &(*document)["products"];
    if (!entries) {
        Log::Error(fmt::format("billing stand-in: {} is unreadable ({}); no product can be bought",
                               kPricesFile, error.empty() ? "no \"products\" list" : error));
        return;
    }
    for (const BillingProductRequest& request : requests) {
        // When an id is requested twice, the first request wins, including its type.
        if (FindProduct(request.productId)) continue;
        auto entry = std::find_if(entries->begin(), entries->end(), [&](const nlohmann::json& e) {
            return e.is_object() && e.value("productId", "") == request.productId;
        });
        if (entry == entries->end()) {
            Log::Warning(
                fmt::format("billing stand-in: no price for \"{}\"; it cannot be bought", request.productId));
            continue;
        }
        const auto price = DecimalPrice::Parse(entry->value("price", ""));
        const std::string currency = entry->value("currency", "");
        if (!price || !IsCurrencyCode(currency)) {
            Log::Warning(
                fmt::format("billing stand-in: the price of \"{}\" is no decimal with an ISO 4217 code; "
                            "it cannot be bought",
                            request.productId));
            continue;
        }
        // The type comes from the request; the price file supplies only the price and the
        // currency.
        _products.push_back({request.productId, request.type, *price, currency});
    }
}

// The pointer leads into the product list and is valid only until prices are loaded again, so it
// should not be kept.
const BillingProduct* BillingClient::FindProduct(std::string_view productId) const {
    auto found = std::find_if(_products.begin(), _products.end(),
                              [&](const BillingProduct& product) { return product.productId == productId; });
    return found == _products.end() ? nullptr : &*found;
}

bool BillingClient::Purchase(const std::string& productId, OutcomeHandler onOutcome) {
    _journal->Write("purchase", {{"productId", productId}});
    // Null stands for both "not ready" and "unknown product"; the reason below is chosen in that
    // order, with a purchase under way named last.
    const BillingProduct* product = _isReady ? FindProduct(productId) : nullptr;
    if (!product || _isPurchaseUnderWay) {
        _journal->Write("purchaseRefused", {{"productId", productId},
                                            {"reason", !_isReady  ? "not ready"
                                                       : !product ? "unknown product"
                                                                  : "a purchase is under way"}});
        return false;
    }
    _isPurchaseUnderWay = true;
    // An offline device cannot reach the store, whatever the scenario scripts for the purchase.
    const PurchaseResult result = _hub.Reachability().IsOnline() ? NextOutcome() : PurchaseResult::NoInternet;
    // The result is already fixed here: going offline during the delay changes nothing, and a
    // purchase made offline has not used up a scripted outcome.
    const double delay = _hub.GetScenario().Number(kName, "purchaseDelaySeconds", kPurchaseDelaySeconds);
    // The product is captured by value, since another Initialize could rebuild the list before the
    // answer comes.
    _hub.Answer(delay, [this, alive = _alive, product = *product, result, onOutcome = std::move(onOutcome)] {
        if (!*alive) return;
        // Cleared before the handler runs, so the handler may start the next purchase itself.
        _isPurchaseUnderWay = false;
        PurchaseOutcome outcome{result, {}};
        // The purchase is recorded before the handler is told, so with a data folder it can be
        // delivered again if the game ends inside the handler.
        if (result == PurchaseResult::Success) outcome.purchase = Paid(product);
        _journal->Write("outcome",
                        {{"productId", product.productId}, {"result", PurchaseResultName(result)}});
        if (onOutcome) onOutcome(outcome);
    });
    return true;
}

// The caller gets the full purchase, while the copy that stays pending and is saved loses its
// receipt.
BillingPurchase BillingClient::Paid(const BillingProduct& product) {
    BillingPurchase purchase{product.productId, "txn-" + RandomHex(24), RandomHex(48), product.type, false};
    BillingPurchase kept = purchase;
    kept.receipt.clear();
    _pending.push_back(std::move(kept));
    SavePurchases();
    return purchase;
}

PurchaseResult BillingClient::NextOutcome() {
    const nlohmann::json& section = _hub.GetScenario().Section(kName);
    // Counts the purchases that reach this point, even when no usable list is scripted.
    const size_t index = _purchasesMade++;
    if (!section.is_object() || !section.contains("purchaseOutcomes")) return PurchaseResult::Success;
    const nlohmann::json& list = section["purchaseOutcomes"];
    // The last entry is checked because it is the one that repeats, and a list that is not empty
    // keeps size() - 1 from wrapping around.
    if (!list.is_array() || list.empty() || !list.back().is_string()) {
        Log::Warning("billing stand-in: \"purchaseOutcomes\" is no list of outcome names; purchases succeed");
        return PurchaseResult::Success;
    }
    // With the list "cancelled", "success", the first purchase takes index 0 and the second index
    // 1; the third has index 2, held to 1, and succeeds again.
    const nlohmann::json& chosen = list[std::min(index, list.size() - 1)];
    if (auto result =
            Named(kResults, chosen.is_string() ? chosen.get<std::string>() : "", &PurchaseResultName))
        return *result;
    Log::Warning(
        fmt::format("billing stand-in: unknown purchase outcome {}; the purchase succeeds", chosen.dump()));
    return PurchaseResult::Success;
}

void BillingClient::Confirm(const std::string& transactionId) {
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [&](const BillingPurchase& p) { return p.transactionId == transactionId; });
    // An id that is unknown or already confirmed changes nothing. Restored purchases end here as
    // well, since they are in the owned list and not the pending one.
    if (found == _pending.end()) {
        _journal->Write("confirm", {{"pending", false}});
        return;
    }
    _journal->Write("confirm", {{"productId", found->productId}, {"pending", true}});
    // Copied before the erase, which invalidates `found`. Consumables and subscriptions are not
    // kept once confirmed.
    if (found->type == BillingProductType::NonConsumable) _owned.push_back(*found);
    _pending.erase(found);
    SavePurchases();
}

void BillingClient::LoadPurchases() {
    if (_hub.DataFolder().empty()) return;
    const std::filesystem::path file = _hub.DataFolder() / kPurchasesFile;
    // A missing file is the normal first run, so it gives no warning.
    if (!std::filesystem::exists(file)) return;
    std::string error;
    const std::optional<nlohmann::json> document = ReadJsonFile(file, error);
    if (!document) {
        Log::Warning(fmt::format("billing stand-in: {} is unreadable ({}); no purchase is pending",
                                 kPurchasesFile, error));
        return;
    }
    // The keys must match those SavePurchases writes; each is paired with the member list it
    // fills.
    for (auto [key, list] : {std::pair{"pending", &_pending}, std::pair{"owned", &_owned}}) {
        const auto entries = document->find(key);
        if (entries == document->end() || !entries->is_array()) continue;
        for (const nlohmann::json& entry : *entries)
            if (auto purchase = ReadKept(entry)) list->push_back(std::move(*purchase));
    }
}

void BillingClient::SavePurchases() const {
    if (_hub.DataFolder().empty()) return;
    // Both lists start as arrays, so an empty one is saved as [] and not as null.
    nlohmann::json document{{"pending", nlohmann::json::array()}, {"owned", nlohmann::json::array()}};
    for (const BillingPurchase& purchase : _pending)
        document["pending"].push_back(Kept(purchase));
    for (const BillingPurchase& purchase : _owned)
        document["owned"].push_back(Kept(purchase));
    // Written beside and renamed over, so a crash leaves the old file or the new one.
    const std::filesystem::path file = _hub.DataFolder() / kPurchasesFile;
    const std::filesystem::path written = file.string() + ".new";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(written, std::ios::trunc);
        out << document.dump(2) << '\n';
        // Flushing brings a write error out here, and returning leaves the previous file in place.
        if (!out.flush()) {
            Log::Error(fmt::format("billing stand-in: {} cannot be written", kPurchasesFile));
            return;
        }
    }
    std::error_code renameError;
    std::filesystem::rename(written, file, renameError);
    if (renameError) Log::Error(fmt::format("billing stand-in: {} cannot be replaced", kPurchasesFile));
}

} // namespace pr::clients
