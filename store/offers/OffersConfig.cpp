/*
 * Looks up a trigger's own products and picks the next product id from its pool. The picker keeps
 * no position of its own: the caller passes in the previous index and stores the returned one, so
 * one config can serve any saved state.
 */
#include "store/offers/OffersConfig.h"

#include <random>

const StoreProductConfig* OffersConfig::TryGetProductConfig(const std::string& productId) const {
    for (const StoreProductConfig& product : ProductList)
        if (product.ProductId == productId) return &product;
    return nullptr;
}

void OffersConfig::FillWithProducts(std::vector<ProductPurchaseConfig>& products) const {
    for (const StoreProductConfig& product : ProductList)
        products.push_back({product.ProductId, product.ProductType});
}

bool OffersConfig::TryGetNextOffer(std::int32_t previousOfferIndex, std::string& resultProductId,
                                   std::int32_t& resultCurrentOfferIndex) const {
    resultProductId.clear();
    // On a false result the caller gets back its own index and an empty id.
    resultCurrentOfferIndex = previousOfferIndex;
    const std::vector<std::string>& pool = GetCurrentOffersIdPool();
    if (pool.empty()) return false;
    // The 64-bit size makes the sum below 64-bit too, so adding 1 to the largest 32-bit index
    // cannot overflow.
    const auto size = static_cast<std::int64_t>(pool.size());
    switch (GetCurrentPoolPickOrder()) {
    case PoolPickOrderType::None:
        return false;
    // With 3 ids, index 2 gives 3 % 3 = 0, and -5 gives -4 % 3 = -1, then (-1 + 3) % 3 = 2.
    case PoolPickOrderType::OneByOne:
        // A saved index from a longer pool or a damaged record still lands inside the pool.
        resultCurrentOfferIndex =
            static_cast<std::int32_t>(((std::int64_t{previousOfferIndex} + 1) % size + size) % size);
        break;
    case PoolPickOrderType::Random: {
        static std::mt19937 generator{std::random_device{}()};
        resultCurrentOfferIndex =
            std::uniform_int_distribution<std::int32_t>(0, static_cast<std::int32_t>(size - 1))(generator);
        break;
    }
    }
    resultProductId = pool[static_cast<size_t>(resultCurrentOfferIndex)];
    return true;
}
