/*
 * Runs the proxy's two ways of downloading against a scripted host on which one bundle fails, and
 * checks the error, the progress and the size still to fetch. The fixture loads the host's
 * catalogue first and keeps its locations, which the tests index by bundle: 0 is a, 1 is b.
 */
#include "assets/bundles/addressable_proxy.h"

#include "core/scoped_service.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/bundle_samples.h"
#include "platform/bundles/bundle_system.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

using namespace AddressableProxy;

class AddressableProxyTest : public EngineTest {
protected:
    AddressableProxyTest() {
        Await(LoadContentCatalog(host.CatalogUrl(), true));
        locations = GetRemoteResourceLocations();
    }

    TempFolder folder;
    BundleHost host{{"a", "b", "c"}};
    BundleSystem bundles{folder.Path()};
    // The proxy's functions are given no bundle system, so one must be registered before the
    // constructor's body loads the catalogue.
    ScopedService<BundleSystem> registered{bundles};
    std::vector<ResourceLocation> locations;
    std::vector<float> progress;
    ProgressCallback record = [this](float bytes) { progress.push_back(bytes); };
    // The expected sizes are multiples of this, which holds only while the three samples are
    // equally long.
    const std::int64_t bundleSize = std::ssize(SampleBundle("a"));
};

TEST_F(AddressableProxyTest, DownloadOneByOneStopsAtAFailureAndLaterCountsOnlyTheRest) {
    host.Replace("/b.bundle", ScriptedReply::Of(500));
    EXPECT_THAT(
        [&] { Await(DownloadDependencies(locations, record, CancellationToken())); },
        testing::ThrowsMessage<BundleError>(testing::StartsWith("Download failed '" + locations[1].InternalId + "'")));
    EXPECT_EQ(host.RequestsFor("/c.bundle"), 0);
    // Only a came before the failure, so b and c remain.
    EXPECT_EQ(ComputeSize(locations), 2 * bundleSize);

    host.Publish({"a", "b", "c"});
    progress.clear();
    Await(DownloadDependencies(locations, record, CancellationToken()));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    // The count starts from 0 again and leaves out a, which is cached.
    EXPECT_EQ(progress.back(), 2 * bundleSize);
    EXPECT_EQ(ComputeSize(locations), 0);
}

TEST_F(AddressableProxyTest, DownloadAllAtOnceFetchesTheOthersAndOnlyLogsAFailure) {
    host.Replace("/a.bundle", ScriptedReply::Of(404));
    EXPECT_NO_THROW(Await(DownloadDependencies(locations, record, 0.03f)));
    // The failure of a did not keep b and c from being fetched.
    EXPECT_EQ(ComputeSize(locations), bundleSize);
    EXPECT_TRUE(log.Contains("Download failed '" + locations[0].InternalId + "'"));
    EXPECT_TRUE(log.Contains("All 3 downloads done"));
    EXPECT_EQ(progress.back(), 2 * bundleSize);

    CleanCache();
    EXPECT_EQ(ComputeSize(locations), 3 * bundleSize);
}

}  // namespace
}  // namespace corvane
