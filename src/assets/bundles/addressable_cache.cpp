/*
 * Loads templates on request and keeps them in a list ordered by age, from which the oldest
 * unlocked one is dropped when a new one needs its slot. Requests for the same reference share one
 * item, found through a list of weak pointers, and take turns on its semaphore. Whoever has the
 * turn lists the item, runs the loader and announces the outcome. An item can be evicted while its
 * load is still running, so listing and loading are tracked separately.
 */
#include "assets/bundles/addressable_cache.h"

#include <algorithm>

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/bundles/bundle_system.h"

namespace corvane {
namespace {

using enum AssetLoadingState;

void UnloadAsset(AddressableCacheItem& item) {
    // An item that failed or is still loading can be without an asset, hence the empty name.
    if (item.AssetLoadingState != Unloaded) {
        const std::string name = item.CachedAsset ? item.CachedAsset->Name() : "";
        DebugConsole::LogInfo(LogScope::Assets, "Releasing addressable: " + name);
    }
    // Gives up only the cache's share: a template that a caller still holds lives on.
    item.CachedAsset = nullptr;
    item.AssetLoadingState = Unloaded;
}

Task<std::shared_ptr<SceneTemplate>> LoadFromBundles(AssetReference reference, CancellationToken token) {
    return ServiceLocator::Get<BundleSystem>().LoadTemplate(std::move(reference), std::move(token));
}

}  // namespace

AddressableCache::AddressableCache(int cacheSize) : AddressableCache(cacheSize, LoadFromBundles) {}

AddressableCache::AddressableCache(int cacheSize, Loader loader) : cacheSize(cacheSize), loader(std::move(loader)) {
    if (cacheSize < 2) throw std::invalid_argument("Do not use a cache with only one slot.");
}

Task<std::shared_ptr<SceneTemplate>> AddressableCache::LoadAssetAsync(AssetReference reference,
                                                                      CancellationToken token) {
    const Item item = GetCacheItem(reference);
    const Semaphore::Permit turn = co_await item->Semaphore.Acquire(token);
    // Checked once the turn has come, as an earlier caller may have loaded the asset meanwhile.
    // After a failed or cancelled load this tries again. A hit does not move the item in the list,
    // so its age counts from its listing, not from its last use.
    if (item->AssetLoadingState != Loaded) co_await LoadAndPublish(item, token);
    co_return item->CachedAsset;
}

void AddressableCache::LoadAssetBatch(std::vector<AssetReference> references, Seconds timeout) {
    RunBatch(std::move(references), timeout).Forget(Lifetime());
}

Task<> AddressableCache::RunBatch(std::vector<AssetReference> references, Seconds timeout) {
    DebugConsole::LogInfo(LogScope::Assets, "Load asset batch process started.");
    if (std::ssize(references) > cacheSize) {
        DebugConsole::LogWarning(LogScope::Assets,
                                 Format("{0} preloading more assets ({1}) than configured ({2}). This will result in "
                                        "older items being unloaded unnecessarily.",
                                        CacheReport(), references.size(), cacheSize));
        // With 3 slots and 5 references, only the first 3 are loaded.
        references.resize(cacheSize);
    }
    for (const AssetReference& reference : references) co_await Preload(reference, timeout);
    DebugConsole::LogSuccess(LogScope::Assets, "Load asset batch process finished.");
}

Task<> AddressableCache::Preload(AssetReference reference, Seconds timeout) {
    CancellationSource budget;
    // One budget covers both the wait for the turn and the load: of 10 seconds, 4 spent waiting
    // leave 6.
    budget.CancelAfter(timeout);
    const Item item = GetCacheItem(reference);
    try {
        const Semaphore::Permit turn = co_await item->Semaphore.Acquire(budget.Token());
        co_await LoadAndPublish(item, budget.Token());
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("Failed to load asset: {0}. Error: {1}", reference, error));
    }
}

Task<> AddressableCache::LoadAndPublish(Item item, CancellationToken token) {
    // Takes a slot before the load starts, so another item may be evicted even if this load then
    // fails.
    AddLoadedItem(item);
    UpdateAssetLoadingStatus(item->AssetReference, Loading);
    // Runs on every way out, also when Load throws. IsAlive keeps a load that ends after disposal
    // from sending an event.
    const ScopeExit publishOutcome([&] {
        // Still loading means that the load was cancelled or abandoned.
        if (item->AssetLoadingState == Loading) item->AssetLoadingState = Unloaded;
        if (IsAlive()) UpdateAssetLoadingStatus(item->AssetReference, item->AssetLoadingState);
    });
    // Only Preload can bring an item that is already loaded. Listeners then hear Loading and
    // Loaded with no load in between.
    if (item->AssetLoadingState != Loaded) co_await Load(item, token);
}

Task<> AddressableCache::Load(Item item, CancellationToken token) {
    const Seconds loadingStartTime = Clock::FrameTime();
    item->AssetLoadingState = Loading;
    try {
        const auto asset = co_await loader(item->AssetReference, token);
        // Evicted meanwhile, yet still wanted: it comes back as the newest item.
        AddLoadedItem(item);
        item->CachedAsset = asset;
        item->AssetLoadingState = Loaded;
        DebugConsole::LogInfo(LogScope::Assets, Format("CacheItem: '{0}' loaded in {1} sec.", asset->Name(),
                                                       Clock::FrameTime() - loadingStartTime));
    } catch (const OperationCancelled&) {
        // Leaves the state to LoadAndPublish, which turns Loading into Unloaded.
        throw;
    } catch (const std::exception& error) {
        // Not rethrown, so LoadAssetAsync returns null. If the item is listed it keeps its slot
        // until it is evicted, and a later request loads it again.
        item->AssetLoadingState = Failed;
        DebugConsole::LogError(LogScope::Assets,
                               Format("Failed to load asset.\nStatus: {0}\nError: {1}", Failed, error));
    }
}

std::vector<AddressableCacheItem> AddressableCache::GetLoadedItems() const {
    std::vector<AddressableCacheItem> loaded;
    for (const Item& item : loadedCacheItems) {
        if (item->AssetLoadingState == Loaded) loaded.push_back(*item);
    }
    return loaded;
}

void AddressableCache::OnDisposed() {
    // The list is emptied before the assets are released. Locked items go too, and no status
    // events are sent.
    for (const Item& item : std::exchange(loadedCacheItems, {})) UnloadAsset(*item);
}

AddressableCache::Item AddressableCache::FindListed(const AssetReference& reference) const {
    const auto listed = std::ranges::find(loadedCacheItems, reference, &AddressableCacheItem::AssetReference);
    return listed == loadedCacheItems.end() ? nullptr : *listed;
}

AddressableCache::Item AddressableCache::GetCacheItem(const AssetReference& reference) {
    // With the expired entries gone, each lock() below yields an item to compare.
    std::erase_if(knownItems, [](const auto& known) { return known.expired(); });
    for (const auto& known : knownItems) {
        if (Item item = known.lock(); item->AssetReference == reference) return item;
    }
    Item item = std::make_shared<AddressableCacheItem>(reference);
    knownItems.push_back(item);
    return item;
}

void AddressableCache::AddLoadedItem(const Item& item) {
    if (FindListed(item->AssetReference)) return;
    // With 3 slots, 3 listed items give an excess of 0, and one is evicted to make room. If all
    // are locked, the list grows to 4. The next addition then finds an excess of 1, warns, and
    // evicts at most one.
    const auto excess = std::ssize(loadedCacheItems) - cacheSize;
    if (excess > 0) {
        DebugConsole::LogWarning(LogScope::Assets, Format("{0} has {1} more items than its given size ({2}).",
                                                          CacheReport(), excess, cacheSize));
    }
    if (excess >= 0) RemoveOldestLoadedItem();
    loadedCacheItems.push_back(item);
}

void AddressableCache::RemoveOldestLoadedItem() {
    const auto oldest = std::ranges::find(loadedCacheItems, false, &AddressableCacheItem::IsAssetInUse);
    if (oldest == loadedCacheItems.end()) return;
    // Taken out of the list first, since the item is still needed after erase. It may be one that
    // is still loading, which Load lists again if it succeeds.
    const Item item = std::move(*oldest);
    loadedCacheItems.erase(oldest);
    UnloadAsset(*item);
    UpdateAssetLoadingStatus(item->AssetReference, Unloaded);
}

void AddressableCache::SetItemLocked(const AssetReference& reference, bool isLocked) {
    if (const Item item = FindListed(reference)) {
        // A flag and not a count: one unlock undoes any number of locks.
        item->IsAssetInUse = isLocked;
        return;
    }
    DebugConsole::LogError(LogScope::Assets, Format("{0}.SetItemLocked({1}): AssetReference {2} was not found in cache",
                                                    "AddressableCache", isLocked, reference));
}

void AddressableCache::UpdateAssetLoadingStatus(const AssetReference& reference, AssetLoadingState state) {
    statusChanged.Emit({reference, state});
}

std::string AddressableCache::CacheReport() const {
    return Format("{0} ({1}/{2})", "AddressableCache", loadedCacheItems.size(), cacheSize);
}

}  // namespace corvane
