/*
 * Turns the catalogue's JSON into a StoreConfig in one pass and checks its cross-references in a
 * second. Small functions, one per kind of object, are handed to the JSON reader, which calls them
 * for nested lists and sections. Validate works on the finished StoreConfig, because booster ids
 * come from outside it and an offer pool may name a product from any part of the catalogue. Its
 * misses go to the error log under the path of the offending value.
 */
#include "store/StoreConfigReader.h"

#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/JsonObjectReader.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <string_view>

namespace {

// The range passed with every integer read here: from zero to the largest int32, so a value inside
// it fits the int32 fields and survives the cast to uint32 in ReadBoosterCount.
const NumberRange Count = NumberRange::Between(0, std::numeric_limits<std::int32_t>::max());
// ReadProduct casts the chosen position straight to BillingProductType, so the names must stand in
// the order of that enum's values.
constexpr std::array<std::string_view, 3> ProductTypes{"Consumable", "NonConsumable", "Subscription"};
// Tied by position to OffersConfig::PoolPickOrderType in the same way, and in both directions:
// ReadOffersInto also casts the current value back to a position for its fallback.
constexpr std::array<std::string_view, 3> PickOrders{"None", "OneByOne", "Random"};

// Neither field is given a fallback, unlike the optional contents of a product in ReadProduct.
BoosterCountConfig ReadBoosterCount(JsonObjectReader& in) {
    BoosterCountConfig booster;
    booster.BoosterId = in.Text("BoosterId");
    booster.Count = static_cast<std::uint32_t>(in.Integer("Count", Count));
    return booster;
}

StoreProductConfig ReadProduct(JsonObjectReader& in) {
    StoreProductConfig product;
    product.ProductId = in.Text("ProductId");
    // The fallback 0 is the first name, so a product falls back to "Consumable".
    product.ProductType =
        static_cast<pr::clients::BillingProductType>(in.Choice("ProductType", ProductTypes, 0));
    product.DefaultPriceString = in.Text("DefaultPriceString", "");
    product.Title = in.Text("Title", "");
    product.Discount = in.Integer("Discount", Count, 0);
    product.NoAds = in.Flag("NoAds", false);
    product.CoinsCount = in.Integer("CoinsCount", Count, 0);
    product.LivesInfinityInSec = in.Integer("LivesInfinityInSec", Count, 0);
    product.Boosters = in.List("Boosters", false, &ReadBoosterCount);
    return product;
}

StoreGroupConfig ReadGroup(JsonObjectReader& in) {
    StoreGroupConfig group;
    group.GroupId = in.Text("GroupId");
    group.ProductList = in.List("ProductList", false, &ReadProduct);
    return group;
}

// A pool entry is an object in the JSON but a bare string in memory: {"ProductId": "x"} becomes
// "x".
std::string ReadPoolEntry(JsonObjectReader& in) { return in.Text("ProductId"); }

// Fills the part that all five offer types share, through their base. The scalar fields pass their
// present value as the fallback, so defaults set by a concrete offer type survive; the two lists
// are assigned from the JSON outright.
void ReadOffersInto(JsonObjectReader& in, OffersConfig& config) {
    config.ProductList = in.List("ProductList", false, &ReadProduct);
    config.DefaultOffersIdPool = in.List("DefaultOffersIdPool", false, &ReadPoolEntry);
    config.DefaultPoolPickOrder = static_cast<OffersConfig::PoolPickOrderType>(
        in.Choice("DefaultPoolPickOrder", PickOrders, static_cast<size_t>(config.DefaultPoolPickOrder)));
    config.ActivateOffersFromLevelNumber =
        in.Integer("ActivateOffersFromLevelNumber", Count, config.ActivateOffersFromLevelNumber);
    config.CooldownDurationInMin = in.Integer("CooldownDurationInMin", Count, config.CooldownDurationInMin);
}

/// Reads an offer section into its place in `store`, keeping the defaults of what is left out.
template <class Offers, class Extra>
void ReadOffers(JsonObjectReader& in, std::string_view key, Offers& offers, Extra readExtra) {
    auto read = in.Object(key, [&](JsonObjectReader& section) {
        // The copy has the concrete type, so it starts from that type's defaults and readExtra can
        // reach the fields the base lacks. The target itself stays untouched until the section has
        // been read.
        Offers config = offers;
        ReadOffersInto(section, config);
        readExtra(section, config);
        return config;
    });
    // Without a result the offer keeps what it held before, which in Read is its default state.
    if (read) offers = std::move(*read);
}

// For the permanent offer, which has no field of its own to read here.
void NoExtra(JsonObjectReader&, OffersConfig&) {}

} // namespace

StoreConfig StoreConfigReader::Read(JsonObjectReader& in) {
    StoreConfig config;
    config.GroupList = in.List("GroupList", false, &ReadGroup);
    // The member's initial value serves as the fallback: 2880 minutes, which is two days.
    config.BlockOffersAfterPurchaseDurationInMin = in.Integer("BlockOffersAfterPurchaseDurationInMin", Count,
                                                              config.BlockOffersAfterPurchaseDurationInMin);
    ReadOffers(in, "OffersConfigMainDaily", config.OffersConfigMainDaily,
               [](JsonObjectReader& section, OffersConfigMainDaily& daily) {
                   daily.DefaultExpireDurationInMin =
                       section.Integer("DefaultExpireDurationInMin", Count, daily.DefaultExpireDurationInMin);
               });
    ReadOffers(in, "OffersConfigMainPermanent", config.OffersConfigMainPermanent, &NoExtra);
    ReadOffers(in, "OffersConfigLoseHasLives", config.OffersConfigLoseHasLives,
               [](JsonObjectReader& section, OffersConfigLoseHasLives& lose) {
                   lose.RequiredShowPopupCount =
                       section.Integer("RequiredShowPopupCount", Count, lose.RequiredShowPopupCount);
               });
    ReadOffers(in, "OffersConfigLoseNoLives", config.OffersConfigLoseNoLives,
               [](JsonObjectReader& section, OffersConfigLoseNoLives& lose) {
                   lose.RequiredShowPopupCount =
                       section.Integer("RequiredShowPopupCount", Count, lose.RequiredShowPopupCount);
               });
    ReadOffers(in, "OffersConfigEnterLevel", config.OffersConfigEnterLevel,
               [](JsonObjectReader& section, OffersConfigEnterLevel& enter) {
                   enter.RequiredLevelsInterval =
                       section.Integer("RequiredLevelsInterval", Count, enter.RequiredLevelsInterval);
               });
    return config;
}

namespace {

// Listed in the order of StoreConfig::OffersConfigs, because Validate uses one index for both; a
// mismatch would report errors under the wrong section.
constexpr std::array<std::string_view, 5> OfferSections{"OffersConfigMainDaily", "OffersConfigMainPermanent",
                                                        "OffersConfigLoseHasLives", "OffersConfigLoseNoLives",
                                                        "OffersConfigEnterLevel"};

// Builds the path of each unknown id from the list's path and both positions, as in
// "StoreConfig.GroupList[0].ProductList[2].Boosters[1].BoosterId". It goes on after a miss, so one
// run reports them all.
void ValidateBoosters(const std::vector<StoreProductConfig>& products, const std::string& path,
                      const std::set<std::string>& boosterIds, DataErrorLog& errors) {
    for (size_t p = 0; p < products.size(); ++p)
        for (size_t b = 0; b < products[p].Boosters.size(); ++b) {
            const std::string& id = products[p].Boosters[b].BoosterId;
            if (boosterIds.contains(id)) continue;
            errors.RefuseText(fmt::format("{}[{}].Boosters[{}].BoosterId", path, p, b),
                              fmt::format("\"{}\"", id), "no booster of BoostersConfig has this id");
        }
}

} // namespace

// Expects a config that Read has completed, since the pool check searches the whole catalogue.
// Empty lists and pools pass without an entry in the log.
void StoreConfigReader::Validate(const StoreConfig& config, const std::set<std::string>& boosterIds,
                                 DataErrorLog& errors) {
    for (size_t g = 0; g < config.GroupList.size(); ++g)
        ValidateBoosters(config.GroupList[g].ProductList,
                         fmt::format("StoreConfig.GroupList[{}].ProductList", g), boosterIds, errors);
    const auto offers = config.OffersConfigs();
    for (size_t o = 0; o < offers.size(); ++o) {
        const std::string path = fmt::format("StoreConfig.{}", OfferSections[o]);
        ValidateBoosters(offers[o]->ProductList, path + ".ProductList", boosterIds, errors);
        const auto& pool = offers[o]->DefaultOffersIdPool;
        for (size_t i = 0; i < pool.size(); ++i) {
            // The lookup covers the groups and all five offers, so a pool may name a product that
            // its own section does not list.
            if (config.GetProductConfig(pool[i])) continue;
            errors.RefuseText(fmt::format("{}.DefaultOffersIdPool[{}].ProductId", path, i),
                              fmt::format("\"{}\"", pool[i]), "no product of the catalogue has this id");
        }
    }
}
