/*
 * Tests a cache of two slots whose loader is the fixture's own Fetch, so that loads take a known
 * time on a stepped clock. The tests compare three records: the published loading states, the
 * number of loads begun and the keys that the cache still holds. Together they cover eviction,
 * locking, shared and cancelled loads, batches and disposal.
 */
#include "assets/bundles/addressable_cache.h"

#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// Loading takes a second; "broken" then fails, and "stuck" takes an hour.
class AddressableCacheTest : public EngineTest {
protected:
    AddressableCacheTest() {
        cache.OnAssetLoadingStatusChanged().Subscribe(Lifetime(), [this](const AssetLoadingStatus& status) {
            published.push_back(Format("{0} {1}", status.AssetReference, status.LoadingState));
        });
    }

    // Counts a load as it begins, so cancelled and failed ones count too. The parameters are taken
    // by value because the coroutine still uses them after its caller has moved on.
    Task<std::shared_ptr<SceneTemplate>> Fetch(AssetReference reference, CancellationToken token) {
        ++loads;
        co_await Delay(reference.Key() == "stuck" ? 1h : 1s, token);
        if (reference.Key() == "broken") throw std::runtime_error("damaged");
        co_return std::make_shared<SceneTemplate>(reference.Key(), Json());
    }

    std::shared_ptr<SceneTemplate> Load(const AssetReference& reference) {
        return Await(cache.LoadAssetAsync(reference), 250ms);
    }
    // Empties the record as well, so each call returns only what was published since the last.
    std::vector<std::string> Published() { return std::exchange(published, {}); }

    std::string LoadedKeys() const {
        std::string keys;
        for (const auto& item : cache.GetLoadedItems()) keys += item.AssetReference.Key();
        return keys;
    }

    const AssetReference a{"a"}, b{"b"}, c{"c"}, d{"d"}, broken{"broken"}, stuck{"stuck"};
    int loads = 0;
    std::vector<std::string> published;
    // Declared last and so destroyed first, while the members that its loads and events use still
    // exist.
    AddressableCache cache{2, std::bind_front(&AddressableCacheTest::Fetch, this)};
};

TEST_F(AddressableCacheTest, FirstAddedIsEvictedEvenIfJustRead) {
    // A weak pointer, so that the test does not itself keep the template alive.
    const std::weak_ptr first = Load(a);
    Load(b);
    Published();
    // Reading a again publishes nothing and does not renew its place, so c still evicts it.
    Load(a);
    Load(c);

    EXPECT_THAT(Published(), ElementsAre("a Unloaded", "c Loading", "c Loaded"));
    EXPECT_EQ(LoadedKeys(), "bc");
    EXPECT_TRUE(first.expired());
}

TEST_F(AddressableCacheTest, LockedItemsStayAndTheCacheGrows) {
    for (const auto& reference : {a, b, c}) {
        Load(reference);
        cache.LockItem(reference);
    }
    EXPECT_FALSE(log.Contains("more items"));
    cache.UnlockItem(b);
    // d is not in the cache yet, which draws the warning checked below.
    cache.LockItem(d);
    // b is the only unlocked item and makes way; a and c stay, so d brings the cache to three
    // items in two slots.
    Load(d);

    EXPECT_EQ(LoadedKeys(), "acd");
    EXPECT_TRUE(log.Contains("AddressableCache (3/2) has 1 more items than its given size (2)."));
    EXPECT_TRUE(log.Contains("AddressableCache.SetItemLocked(True): AssetReference d was not found in cache"));
    EXPECT_THROW(AddressableCache(1), std::invalid_argument);
}

TEST_F(AddressableCacheTest, CallersOfOneReferenceShareALoad) {
    auto first = cache.LoadAssetAsync(a);
    const auto second = Load(a);
    EXPECT_EQ(second, first.Result());
    EXPECT_EQ(loads, 1);

    // A reference built anew from the same key counts as another asset, so it is loaded again.
    Load(AssetReference("a"));
    EXPECT_EQ(loads, 2);
}

TEST_F(AddressableCacheTest, EveryLoadPublishesItsEndAndCanBeRepeated) {
    // A failed load yields null, whereas a cancelled one throws.
    EXPECT_FALSE(Load(broken));
    CancellationSource source;
    auto cancelled = cache.LoadAssetAsync(a, source.Token());
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), OperationCancelled);
    Frames();
    (void)cache.LoadAssetAsync(a);
    // Dropping the task above ended its load, which accounts for the second "a Unloaded"; this
    // call begins a third.
    EXPECT_TRUE(Load(a));

    EXPECT_THAT(Published(), ElementsAre("broken Loading", "broken Failed", "a Loading", "a Unloaded", "a Loading",
                                         "a Unloaded", "a Loading", "a Loaded"));
}

TEST_F(AddressableCacheTest, ItemEvictedWhileLoadingIsStillDelivered) {
    auto first = cache.LoadAssetAsync(a);
    auto second = cache.LoadAssetAsync(b);
    // Evicts a, the first added, before its load has ended; its caller still receives the
    // template.
    Load(c);

    EXPECT_TRUE(first.Result());
    EXPECT_EQ(LoadedKeys().size(), 2u);
}

TEST_F(AddressableCacheTest, BatchGoesOnAfterATimeOutAndStopsAtTheSlotCount) {
    // stuck is given up after 2 seconds and a is loaded by the third. b is left out, as two slots
    // allow only two attempts.
    cache.LoadAssetBatch({stuck, a, b}, 2s);
    Advance(5s);

    EXPECT_THAT(Published(), ElementsAre("stuck Loading", "stuck Unloaded", "a Loading", "a Loaded"));
    EXPECT_TRUE(log.Contains("preloading more assets (3) than configured (2)"));
    EXPECT_TRUE(log.Contains("Failed to load asset: stuck."));
}

TEST_F(AddressableCacheTest, DisposalEndsLoadsSilently) {
    cache.LoadAssetBatch({a, b}, 9s);
    // By now a has loaded and b is halfway.
    Advance(1.5s);
    Published();
    cache.Dispose();
    // Runs past the moment when b would have finished, so a load that survived would have
    // published.
    Advance(2s);

    EXPECT_THAT(Published(), testing::IsEmpty());
    EXPECT_EQ(LoadedKeys(), "");
}

}  // namespace
}  // namespace corvane
