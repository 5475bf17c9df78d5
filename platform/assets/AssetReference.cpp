/*
 * Wraps a store ticket so that it is given back exactly once. Ticket 0 means that nothing is held,
 * and each access locks the weak store pointer first, so the store stays alive for the length of
 * the call.
 */
#include "platform/assets/AssetReference.h"

#include <utility>

namespace pr {

AssetReference::AssetReference(std::weak_ptr<AssetStore> store, std::string key)
    : _store(std::move(store)), _key(std::move(key)) {}

AssetReference::~AssetReference() { Release(); }

// The source is left with ticket 0, so its destructor does not release the reference that moved
// here.
AssetReference::AssetReference(AssetReference&& other) noexcept
    : _store(std::move(other._store)), _key(std::move(other._key)), _ticket(std::exchange(other._ticket, 0)) {
}

AssetReference& AssetReference::operator=(AssetReference&& other) noexcept {
    if (this != &other) {
        // The old ticket belongs to the old store, so it goes back before either is overwritten.
        Release();
        _store = std::move(other._store);
        _key = std::move(other._key);
        _ticket = std::exchange(other._ticket, 0);
    }
    return *this;
}

bool AssetReference::LoadAsync(AssetStore::Completion done) {
    const std::shared_ptr<AssetStore> store = _store.lock();
    // The ticket stays set after a failed load too, so trying again takes a Release first.
    if (!store || _ticket != 0) return false;
    _ticket = store->Acquire(_key, std::move(done));
    return true;
}

bool AssetReference::IsLoadStarted() const { return _ticket != 0 && !_store.expired(); }

bool AssetReference::IsDone() const {
    const std::shared_ptr<AssetStore> store = _store.lock();
    return store && _ticket != 0 && store->IsDone(_ticket);
}

const TextAsset* AssetReference::Asset() const {
    const std::shared_ptr<AssetStore> store = _store.lock();
    return store && _ticket != 0 ? store->Asset(_ticket) : nullptr;
}

std::string AssetReference::Error() const {
    const std::shared_ptr<AssetStore> store = _store.lock();
    return store && _ticket != 0 ? store->Error(_ticket) : std::string();
}

void AssetReference::Release() {
    if (const std::shared_ptr<AssetStore> store = _store.lock(); store && _ticket != 0)
        store->Release(_ticket);
    // The key is kept, so the same reference can start a new load.
    _ticket = 0;
}

} // namespace pr
