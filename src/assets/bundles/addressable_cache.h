// Keeps a bounded number of templates loaded, so that switching between a few vehicles does not decode them again.
// The oldest item that is not locked makes room. Items are told apart by the identity of their AssetReference.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime/service.h"
#include "engine/scene/scene_template.h"
#include "engine/streams/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/semaphore.h"
#include "model/content/content_status.h"

namespace corvane {

struct AssetLoadingStatus {
    corvane::AssetReference AssetReference;
    AssetLoadingState LoadingState = AssetLoadingState::Unloaded;

    bool operator==(const AssetLoadingStatus&) const = default;
};

struct AddressableCacheItem {
    corvane::AssetReference AssetReference;
    std::shared_ptr<SceneTemplate> CachedAsset;
    corvane::AssetLoadingState AssetLoadingState = corvane::AssetLoadingState::Unloaded;
    bool IsAssetInUse = false;
    // Lets one caller load at a time; the next then finds the asset cached.
    corvane::Semaphore Semaphore{1};
};

class AddressableCache final : public Service {
public:
    using Loader = std::function<Task<std::shared_ptr<SceneTemplate>>(AssetReference, CancellationToken)>;

    // Loads through the service locator's BundleSystem. Both throw for fewer than two slots.
    explicit AddressableCache(int cacheSize);
    AddressableCache(int cacheSize, Loader loader);
    ~AddressableCache() override { Dispose(); }

    const Event<AssetLoadingStatus>& OnAssetLoadingStatusChanged() const { return statusChanged; }

    // Null, after an error in the log, when it cannot be loaded. Throws OperationCancelled.
    Task<std::shared_ptr<SceneTemplate>> LoadAssetAsync(AssetReference reference, CancellationToken token = {});
    // Preloads as many as there are slots, one after the other, each within the time-out.
    void LoadAssetBatch(std::vector<AssetReference> references, Seconds timeout);

    // A locked item is never evicted.
    void LockItem(const AssetReference& reference) { SetItemLocked(reference, true); }
    void UnlockItem(const AssetReference& reference) { SetItemLocked(reference, false); }

    // Oldest first.
    std::vector<AddressableCacheItem> GetLoadedItems() const;

private:
    using Item = std::shared_ptr<AddressableCacheItem>;

    void OnDisposed() override;

    Task<> RunBatch(std::vector<AssetReference> references, Seconds timeout);
    Task<> Preload(AssetReference reference, Seconds timeout);
    Task<> LoadAndPublish(Item item, CancellationToken token);
    Task<> Load(Item item, CancellationToken token);

    Item FindListed(const AssetReference& reference) const;
    Item GetCacheItem(const AssetReference& reference);
    void AddLoadedItem(const Item& item);
    void RemoveOldestLoadedItem();
    void SetItemLocked(const AssetReference& reference, bool isLocked);
    void UpdateAssetLoadingStatus(const AssetReference& reference, AssetLoadingState state);
    std::string CacheReport() const;

    int cacheSize;
    Loader loader;
    std::vector<Item> loadedCacheItems;
    // Every item that is listed or being waited for. Callers of one reference must share one, even after its eviction.
    std::vector<std::weak_ptr<AddressableCacheItem>> knownItems;
    Event<AssetLoadingStatus> statusChanged;
};

}  // namespace corvane
