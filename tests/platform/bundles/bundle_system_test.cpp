/*
 * Runs a BundleSystem against a local host with two bundles and watches its cache in a temporary
 * folder. The fixture loads the catalogue before each test. The tests then change what the host
 * serves, what lies on disk or what a file system call returns, and check the errors, the cached
 * files and the requests that reached the host.
 */
#include "platform/bundles/bundle_system.h"

#include "engine/io/file_system_calls.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/bundle_samples.h"
#include "platform/bundles/fetch_error.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::SizeIs;

class BundleSystemTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the host already serves its catalogue.
    BundleSystemTest() { Await(bundles.LoadCatalog(host.CatalogUrl())); }

    std::shared_ptr<SceneTemplate> Load(const std::string& key) {
        return Await(bundles.LoadTemplate(AssetReference(key)));
    }

    std::vector<fs::path> CachedFiles() {
        // With an error code the iterator of a missing folder equals the end, so the list is empty
        // instead of an exception being thrown.
        std::error_code noFolderYet;
        return {fs::directory_iterator(folder / "BundleCache", noFolderYet), {}};
    }

    // The system is declared last and so destroyed first, while its host and folder still exist.
    TempFolder folder;
    BundleHost host{{"coupe", "estate"}};
    BundleSystem bundles{folder.Path()};
};

TEST_F(BundleSystemTest, CachedBundleServesAnotherHostAddressAfterARestart) {
    EXPECT_EQ(Load("coupe")->Instantiate(Root()).Name(), "coupe");
    EXPECT_THROW(Load("van"), BundleError);
    // Would make the count at the end two, so the restarted system has to clear it away.
    PutFile(folder / "BundleCache/7.partial", "left by a crash");

    // Serves the same bytes at another address, so the cached file must be recognised without its
    // URL.
    BundleHost moved({"coupe", "estate"});
    BundleSystem restarted(folder.Path());
    Await(restarted.LoadCatalog(moved.CatalogUrl()));
    Await(restarted.LoadTemplate(AssetReference("coupe")));

    EXPECT_EQ(moved.RequestsFor("/coupe.bundle"), 0);
    // The second location is the estate, which was not loaded before the restart.
    EXPECT_GT(restarted.BytesToDownload(restarted.Locations().at(1)), 0);
    EXPECT_THAT(CachedFiles(), SizeIs(1));
}

TEST_F(BundleSystemTest, FailedDownloadLeavesNothingBehind) {
    std::string altered = SampleBundle("coupe");
    altered.back() ^= 1;
    // A refusal, a full reply with one bit changed, and a reply that breaks off nine bytes early.
    // The second has the right size, so only its content gives it away.
    for (const auto& reply : {ScriptedReply::Of(404), ScriptedReply::Of(200, altered),
                              ScriptedReply::Of(200, SampleBundle("coupe")).WithoutLast(9)}) {
        host.Replace("/coupe.bundle", reply);
        EXPECT_THROW(Load("coupe"), BundleError);
        EXPECT_THAT(CachedFiles(), IsEmpty());
    }
}

// A fault of the cache says where, and what room the bundle needs there, so that a fresh try waits for that room.
TEST_F(BundleSystemTest, ACacheThatCannotTakeInABundleSaysWhereAndHowMuchItNeeds) {
    struct FullFolderEntries final : FileSystemCalls {
        int Rename(const char* from, const char* to) override {
            // Fails the step that gives a finished download its final name, as a full disk might.
            // The comma expression sets errno and then returns -1.
            if (std::string_view(from).ends_with(".partial")) return errno = ENOSPC, -1;
            return FileSystemCalls::Rename(from, to);
        }
        // Puts the calls above into effect for as long as this object lives, which is why the test
        // keeps it in a block.
        Replacement replacement{*this};
    };
    const ResourceLocation coupe = bundles.Locations().at(0);
    const auto failureOf = [&] {
        try {
            Await(bundles.Download(coupe));
        } catch (const FetchError& error) {
            return error.Failure();
        }
        ADD_FAILURE() << "The download did not fail with a fetch error";
        // ADD_FAILURE does not leave the function, so something must still be returned.
        return FetchFailure{};
    };
    {
        const FullFolderEntries full;
        const FetchFailure failure = failureOf();
        EXPECT_EQ(failure.Fault, FetchFault::Storage);
        EXPECT_EQ(failure.Folder, folder / "BundleCache");
        EXPECT_EQ(failure.NeededBytes, coupe.Bundle.Size);
    }
    EXPECT_THAT(CachedFiles(), IsEmpty());

    // Removes only an empty folder, which the check above has made sure of. The plain file then
    // takes the folder's name, so the cache cannot be created there.
    fs::remove(folder / "BundleCache");
    PutFile(folder / "BundleCache", "not a folder");
    const FetchFailure failure = failureOf();
    EXPECT_EQ(failure.Fault, FetchFault::Storage);
    EXPECT_EQ(failure.Folder, folder / "BundleCache");
    EXPECT_EQ(failure.NeededBytes, coupe.Bundle.Size);
}

TEST_F(BundleSystemTest, CancelledDownloadLeavesNothingBehind) {
    // The reply stops nine bytes short and stays open, so the download can neither finish nor fail
    // by itself.
    host.Replace("/coupe.bundle", ScriptedReply::Of(200, SampleBundle("coupe")).WithoutLast(9).ThenStall());
    CancellationSource source;
    auto download = bundles.Download(bundles.Locations().at(0), source.Token());
    // Without this wait the cancellation could come before anything was written, and the empty
    // folder would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return !CachedFiles().empty(); }, 0ms));

    source.Cancel();

    EXPECT_THROW(Await(std::move(download)), OperationCancelled);
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(BundleSystemTest, BundleDamagedOnDiskIsFetchedAgain) {
    Load("coupe");
    // Keeps the true length, so comparing sizes would not reveal the damage.
    PutFile(CachedFiles().at(0), std::string(SampleBundle("coupe").size(), 'x'));

    // The load that finds the damage fails, and the one after it fetches the bundle anew.
    EXPECT_THROW(Load("coupe"), BundleError);
    EXPECT_TRUE(Load("coupe"));
}

TEST_F(BundleSystemTest, UpdateDropsTheBundlesThatLeftTheCatalogue) {
    Load("coupe");
    Load("estate");
    EXPECT_THAT(Await(bundles.CheckForCatalogUpdates()), IsEmpty());

    host.Publish({"estate", "van"});
    Await(bundles.UpdateCatalogs(Await(bundles.CheckForCatalogUpdates())));

    // Only the estate is left: the coupe was dropped, and the van is not fetched until someone
    // loads it.
    EXPECT_THAT(CachedFiles(), SizeIs(1));
    EXPECT_TRUE(Load("estate") && Load("van"));
    // The one request dates from before the update, whose catalogue lists the same bytes again.
    EXPECT_EQ(host.RequestsFor("/estate.bundle"), 1);
}

TEST_F(BundleSystemTest, CatalogueThatDoesNotMatchItsHashReplacesNothing) {
    host.Replace("/catalog.hash", ScriptedReply::Of(200, std::string(64, 'a')));

    EXPECT_THROW(Await(bundles.LoadCatalog(host.CatalogUrl())), BundleError);
    // Both bundles of the catalogue that the fixture loaded are still known.
    EXPECT_THAT(bundles.Locations(), SizeIs(2));
}

}  // namespace
}  // namespace corvane
