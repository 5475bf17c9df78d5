/*
 * Searches the catalogue by product id and flattens it into one product list; both walks visit the
 * groups first, then the offers in the order OffersConfigs gives.
 */
#include "store/StoreConfig.h"

// The pointers lead into this object, so they hold only while it lives and stays in place.
// StoreConfigReader::Validate pairs these positions with its section names, so a change of order
// here must be made there too.
std::array<const OffersConfig*, 5> StoreConfig::OffersConfigs() const {
    return {&OffersConfigMainDaily, &OffersConfigMainPermanent, &OffersConfigLoseHasLives,
            &OffersConfigLoseNoLives, &OffersConfigEnterLevel};
}

const StoreProductConfig* StoreConfig::GetProductConfig(const std::string& productId) const {
    for (const StoreGroupConfig& group : GroupList)
        for (const StoreProductConfig& product : group.ProductList)
            if (product.ProductId == productId) return &product;
    for (const OffersConfig* offers : OffersConfigs())
        if (const StoreProductConfig* product = offers->TryGetProductConfig(productId)) return product;
    return nullptr;
}

std::vector<ProductPurchaseConfig> StoreConfig::GetProductPurchaseList() const {
    std::vector<ProductPurchaseConfig> products;
    for (const StoreGroupConfig& group : GroupList)
        for (const StoreProductConfig& product : group.ProductList)
            products.push_back({product.ProductId, product.ProductType});
    for (const OffersConfig* offers : OffersConfigs())
        offers->FillWithProducts(products);
    return products;
}
