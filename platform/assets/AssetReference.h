#pragma once

#include "platform/assets/AssetStore.h"

#include <memory>
#include <string>

namespace pr {

/// A reference to one asset by key, as a level list holds its level templates: start a load, ask
/// whether it started and whether it is done, take the asset, release it. It holds at most one
/// reference in the store and gives it back when released, moved from or destroyed. A reference
/// whose store is gone reads as not started.
class AssetReference {
public:
    AssetReference() = default;
    AssetReference(std::weak_ptr<AssetStore> store, std::string key);
    ~AssetReference();
    AssetReference(AssetReference&& other) noexcept;
    AssetReference& operator=(AssetReference&& other) noexcept;
    AssetReference(const AssetReference&) = delete;
    AssetReference& operator=(const AssetReference&) = delete;

    const std::string& Key() const { return _key; }

    /// Starts the load; `done` runs from a later frame's pump. False (and nothing starts) when a load
    /// was already started or the store is gone.
    bool LoadAsync(AssetStore::Completion done = {});
    bool IsLoadStarted() const;
    bool IsDone() const;
    /// The loaded asset once done; null while loading, after a failure and after release.
    const TextAsset* Asset() const;
    /// Why the load failed; empty otherwise.
    std::string Error() const;
    /// Gives the reference back; the store frees the asset when no reference holds it any more.
    void Release();

private:
    std::weak_ptr<AssetStore> _store;
    std::string _key;
    AssetStore::Ticket _ticket = 0;
};

} // namespace pr
