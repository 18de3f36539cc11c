/*
 * Checks how a tablet, a headset and the folder of local videos catch up with an asset host: what
 * they fetch, which statuses they report and when a failed run is tried afresh. The shared fixture
 * serves a temporary folder over HTTP and publishes the host's state, to which the syncers react;
 * the tests then read the recorded statuses, the log and the files on disk. For bundles the
 * fixture is also the network client, so a test can drop and restore the connection. Folders,
 * preferences and the log outlast a restarted syncer, which is how the tests tell cached content
 * from content fetched again.
 */
#include <condition_variable>

#include "assets/bundles/addressable_proxy.h"
#include "assets/host/http_file_server.h"
#include "assets/sync/control_asset_syncer.h"
#include "assets/sync/fresh_run_schedule.h"
#include "assets/sync/headset_asset_syncer.h"
#include "assets/video/video_media_syncer.h"
#include "content/asset_host_constants.h"
#include "content/content_files.h"
#include "content/domains/content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/files/file_io_utility.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "engine/io/file_system_calls.h"
#include "model/settings/content_settings.h"
#include "platform/bundles/bundle_system.h"
#include "platform/device/test_device.h"
#include "platform/http/scripted_server.h"
#include "state/network/client_contracts.h"
#include "state/show_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

const std::string HostUrl = "http://127.0.0.1:16187";

// A running asset host, and a device that knows where it is.
class HostedTest : public ShowTest {
protected:
    HostedTest() {
        server.Start();
        CorvaneApplicationContext::SetAssetHostUri(HostUrl);
    }

    // The settings file is named only for a host that is Ready. The frames at the end let the
    // syncers react before the caller looks at a status.
    void PublishHost(AssetHostStatus status = AssetHostStatus::Ready, std::vector<std::string> videos = {}) {
        actions.RequestAssetHostSetAll({.AssetHostStatus = status,
                                        .AssetHostUrl = HostUrl,
                                        .SettingsFileName = status == AssetHostStatus::Ready ? "settings.json" : "",
                                        .VideoAssetUrls = std::move(videos)});
        Frames();
    }

    // Waits for a run to end either way. A Done or Failed left by an earlier run meets the
    // condition too, so this tells of a new run only once that run has changed the status; where a
    // test cannot rely on that, it counts runs or statuses instead.
    template <class Status>
    Status Outcome(const ValueStream<Status>& status) {
        EXPECT_TRUE(RunUntil([&] { return status.Value() == Status::Done || status.Value() == Status::Failed; }, 5ms));
        return status.Value();
    }

    // The path is a prefix without a closing quote: "coupe" counts requests for coupe.bundle and
    // for coupe-apk.bundle alike.
    int Fetches(const std::string& path) const { return log.Count("GET@'/" + path); }

    // The whole seconds between each of `count` failed runs and the fresh run that followed it.
    template <class Status>
    std::vector<long> FreshRunDelays(const ValueStream<Status>& status, Status beginning, int count) {
        // The stream hands its current value to a new recorder, so a run that had failed before
        // this call is timed from the moment of the recording.
        const auto& reported = Record(status.Select([](Status value) { return std::pair(value, Clock::FrameTime()); }));
        std::vector<long> delays;
        std::optional<Seconds> failedAt;
        // Goes by index because the recording grows while the loop runs time forward. The
        // references to an entry are taken after the wait and dropped before the next one.
        for (std::size_t seen = 0; std::ssize(delays) < count; ++seen) {
            // Without a further status the list stays short, and the caller's comparison fails
            // instead of waiting for ever.
            if (!RunUntil([&] { return reported.size() > seen; }, 100ms)) break;
            const auto& [value, at] = reported[seen];
            if (value == Status::Failed) failedAt = at;
            // A beginning counts only after a failure. For example, Failed at 12.0 s and the
            // beginning at 17.02 s give 5; the failure is then forgotten, so that the next delay
            // needs one of its own.
            if (value == beginning && failedAt) {
                delays.push_back(std::lround((at - *failedAt).count()));
                failedAt.reset();
            }
        }
        return delays;
    }

    TestDevice device;
    TempFolder hosted;
    HttpFileServer server{hosted.Path(), 16187};
};

// Runs the tablet's and the headset's bundle syncers against one host. The fixture is the network
// client they are given, so the connection is whatever the test sets. Start must come before
// Outcome or any look at the recorded statuses, as both pointers are null until then.
class AssetSyncerTest : public HostedTest, public INetworkClient {
protected:
    using enum AssetSyncStatus;

    AssetSyncerTest() {
        Provide<CorvaneApplicationContext>(context);
        Provide<AssetBundleFileRegister>(fileRegister);
        Provide<IContentManager>(manager);
        Provide<BundleSystem>(bundles);
        Provide<INetworkClient>(*this);
        // The active domain names the coupe and the saloon only. The other bundle is there to show
        // that it is not fetched, and the installer to show that the tablet fetches it.
        Host({{"coupe.bundle", "coupe"},
              {"saloon.bundle", "saloon"},
              {"inactive.bundle", "other"},
              {"headset-apk.bundle", "installer"}});
        manager.SetActiveDomains({"active"});
        // The entry has this device's own id, so what a headset syncer reports about itself can be
        // read from the first entry of the list.
        AddHeadset(CorvaneApplicationContext::DeviceId(), "127.0.0.11");
    }

    // Files hosted earlier stay in the folder, but the catalogue is written from the given set
    // alone. Putting a file without this method therefore leaves a catalogue that describes the
    // old content.
    void Host(const FileSet& files) {
        for (const auto& [name, content] : files) PutFile(hosted / name, content);
        WriteCatalog(hosted.Path(), files);
    }

    // As at a start of the application.
    template <class Syncer>
    Syncer& Start() {
        // The old syncer goes first, so two never run side by side. The bundle cache, the
        // preferences and the published host state stay, so a syncer may begin a run without
        // another PublishHost.
        if (object) object->Destroy();
        object = &Root().CreateChild("Syncer");
        auto& syncer = object->AddComponent<Syncer>();
        // Each start records anew, which is why the expected lists begin with None.
        statuses = &Record(syncer.SyncStatusSubject());
        Frames();
        return syncer;
    }

    // The tablet sends its whole state to a headset that connects.
    void Reconnect() {
        // The state published at the end may equal the last one; then it is the change of
        // connection that makes a new run due.
        connection.Set({ConnectionStatus::Disconnected});
        connection.Set({ConnectionStatus::Connected});
        PublishHost();
    }

    AssetSyncStatus Outcome() { return HostedTest::Outcome(object->GetComponent<IAssetSyncer>()->SyncStatusSubject()); }

    // The syncers are not meant to use these two events, and a throw makes any use of them show.
    const Event<DateTime>& OnServerDateTimeReceived() const override { throw std::logic_error("Not expected"); }
    const Event<>& OnStartFirmwareUpdateReceived() const override { throw std::logic_error("Not expected"); }
    Stream<NetworkClientState> NetworkClientStateSubject() const override { return connection; }
    NetworkClientState ClientState() const override { return connection.Value(); }

    CorvaneApplicationContext context{Version{"1", "0", "0"}};
    AssetBundleFileRegister fileRegister;
    ContentManager manager{
        Share<DomainSettings>({DomainSettings({.DomainId = "active", .AddressableAssets = {"coupe", "saloon"}})})};
    BundleSystem bundles{device->Folders().Persistent};
    // Connected from the beginning, so publishing a host that is Ready is enough to start a
    // headset's first run.
    ValueStream<NetworkClientState> connection{{ConnectionStatus::Connected}};
    SceneObject* object = nullptr;
    const std::vector<AssetSyncStatus>* statuses = nullptr;
};

TEST_F(AssetSyncerTest, TheTabletFetchesItsDomainsAndTheInstallerOncePerVersion) {
    Start<ControlAssetSyncer>();
    // A host that still waits for its network starts nothing, and the second of two equal Ready
    // states starts no second run: the list below holds a single pass.
    PublishHost(AssetHostStatus::WaitingForNetwork);
    PublishHost();
    PublishHost();
    Outcome();
    EXPECT_THAT(*statuses, ElementsAre(None, SettingUpAssetBundles, Downloading, Done));
    EXPECT_THAT((std::vector{Fetches("coupe"), Fetches("headset-apk"), Fetches("inactive")}), ElementsAre(1, 1, 0));

    // The same version again: the bundle comes from the cache, yet the progress still climbs in
    // many steps.
    const auto& progress = Record(Start<ControlAssetSyncer>().SyncProgressSubject());
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_EQ(Fetches("coupe"), 1);
    EXPECT_TRUE(progress.size() > 10 && std::ranges::is_sorted(progress));

    // The stored version now differs from the context's 1.0.0, so the coupe is fetched a second
    // time although it has not changed.
    Tessel::SetString(PreferenceKeyConstants::AssetSyncVersion, "0.9.0");
    Start<ControlAssetSyncer>();
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_EQ(Fetches("coupe"), 2);
}

// Its vehicle fails alone when it is loaded, and fetches the bundle once more then; the others stay usable.
TEST_F(AssetSyncerTest, OnTheTabletABrokenBundleIsLeftToItsVehicle) {
    // Put without a new catalogue, so the bytes no longer match what the catalogue says of the
    // saloon.
    PutFile(hosted / "saloon.bundle", "forged");
    const auto& progress = Record(Start<ControlAssetSyncer>().SyncProgressSubject());
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_TRUE(log.Contains("Download failed '" + HostUrl + "/saloon.bundle'"));
    EXPECT_EQ(Fetches("coupe"), 1);
    // The run ends in Done, but the missing bundle keeps the progress below 1.
    EXPECT_LT(progress.back(), 1);
}

TEST_F(AssetSyncerTest, OnTheTabletEveryOtherErrorEndsInFailed) {
    const std::function<void()> faults[] = {
        [&] { fs::remove(hosted / "catalog_remote.json"); },
        [&] { fileRegister.CatalogNames.clear(); },
    };
    for (const auto& spoil : faults) {
        spoil();
        Start<ControlAssetSyncer>();
        PublishHost();
        EXPECT_EQ(Outcome(), Failed);
    }
    Start<ControlAssetSyncer>();
    PublishHost(AssetHostStatus::Failed);
    // A host that failed leads straight to Failed, without a run.
    EXPECT_THAT(*statuses, ElementsAre(None, Failed));
    // No run has succeeded here, so no version may have been stored.
    EXPECT_EQ(Tessel::GetString(PreferenceKeyConstants::AssetSyncVersion, ""), "");
}

TEST_F(AssetSyncerTest, AHeadsetFetchesWhatItLacksAtEveryConnectionAndReportsIt) {
    // Still listed in the catalogue, so its download fails. On a headset that fails the whole run,
    // where the tablet would end in Done.
    fs::remove(hosted / "saloon.bundle");
    Start<HeadsetAssetSyncer>();
    PublishHost(AssetHostStatus::WaitingForNetwork);
    PublishHost();
    Outcome();
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Downloading, Failed));

    Host({{"coupe.bundle", "coupe"}, {"saloon.bundle", "facelift"}, {"coupe-apk.bundle", "installer"}});
    Reconnect();
    EXPECT_EQ(Outcome(), Done);
    // The prefix also matches coupe-apk.bundle, so one request means that the coupe came from the
    // cache and that this installer was left alone.
    EXPECT_EQ(Fetches("coupe"), 1);
    EXPECT_EQ(Fetches("inactive"), 0);
    EXPECT_EQ(log.Count("Renewed AssetHost url"), 1);
    const auto& reported = State().NetworkClientInfoListState.NetworkClientInfos.at(0);
    EXPECT_EQ(reported.AssetSyncStatus, Done);
    EXPECT_EQ(reported.AssetSyncProgress, 1);
}

TEST_F(AssetSyncerTest, AReconnectionToAnUnchangedTabletRunsOnce) {
    auto& syncer = Start<HeadsetAssetSyncer>();
    PublishHost();
    Outcome();
    const auto& progress = Record(syncer.SyncProgressSubject());
    // Marks where the second run's statuses begin; the recording itself goes on growing.
    const std::size_t before = statuses->size();

    Reconnect();
    // The last status is Done already, so the length has to be checked as well.
    ASSERT_TRUE(RunUntil([&] { return statuses->size() > before && statuses->back() == Done; }));
    // Leaves time for an unwanted second run to show itself.
    Advance(1s);
    // Nothing is lacking, so the run passes over Downloading, and the progress ends at 0 rather
    // than 1.
    EXPECT_THAT(std::vector(statuses->begin() + before, statuses->end()), ElementsAre(CheckingUpdates, Done));
    EXPECT_EQ(progress.back(), 0);
    EXPECT_EQ(State().NetworkClientInfoListState.NetworkClientInfos.at(0).AssetSyncStatus, Done);
    EXPECT_EQ(log.Count("Renewed AssetHost url"), 1);
}

TEST_F(AssetSyncerTest, ACancelledRunNeverReportsDone) {
    auto& syncer = Start<HeadsetAssetSyncer>();
    // Cuts the connection at the last possible moment, when the progress is complete but Done is
    // not yet reported. Take(1) keeps the later runs from being cut in the same way.
    const auto allButDone = syncer.SyncProgressSubject().Where([](float progress) { return progress == 1; }).Take(1);
    allButDone.Subscribe(Lifetime(), [&](float) { connection.Set({ConnectionStatus::Disconnected}); });
    PublishHost();
    EXPECT_EQ(Outcome(), Failed);

    Reconnect();
    // Replaces the run that the reconnection has just begun. That run ends in Failed, which makes
    // two with the one above, and only the replacement reaches Done.
    syncer.TriggerSyncAssets();
    ASSERT_TRUE(RunUntil([&] { return syncer.SyncStatus() == Done; }));
    EXPECT_THAT(*statuses, testing::Contains(Failed).Times(2));
    EXPECT_THAT(*statuses, testing::Contains(Done).Times(1));
}

TEST_F(AssetSyncerTest, AHeadsetWhoseRunFailedTriesAfreshOnlyWhileTheTabletServes) {
    const std::string catalog = ContentOf(hosted / "catalog_remote.json");
    const std::map<std::string, std::function<void()>> endsOfService{
        {"the headset lost its connection", [&] { connection.Set({ConnectionStatus::Disconnected}); }},
        {"the host is not ready", [&] { PublishHost(AssetHostStatus::WaitingForNetwork); }},
    };
    for (const auto& [name, end] : endsOfService) {
        SCOPED_TRACE(name);
        fs::remove(hosted / "catalog_remote.json");
        Start<HeadsetAssetSyncer>();
        // Undoes what the previous pass ended: it restores the connection and publishes the host
        // as Ready again.
        Reconnect();
        EXPECT_EQ(Outcome(), Failed);
        end();
        // Twice the delay, so a fresh run would have come by now if one were planned.
        Advance(2 * HeadsetAssetSyncer::FreshRunDelay);
        EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Failed));
    }

    Start<HeadsetAssetSyncer>();
    Reconnect();
    EXPECT_EQ(Outcome(), Failed);
    // Half the delay is too early for a fresh run, which leaves time to put the catalogue back
    // before it comes.
    Advance(HeadsetAssetSyncer::FreshRunDelay / 2);
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Failed));
    PutFile(hosted / "catalog_remote.json", catalog);
    ASSERT_TRUE(RunUntil([&] { return statuses->back() == Done; }, 10ms));
    // The second run came by itself, with no new state or connection.
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Failed, CheckingUpdates, Downloading, Done));
    EXPECT_EQ(State().NetworkClientInfoListState.NetworkClientInfos.at(0).AssetSyncStatus, Done);
}

// The tablet may send a headset the state that it has just sent it, and a second run would only cut the first short.
TEST_F(AssetSyncerTest, AHeadsetRunsOnceForEqualHostStatesOfOneConnection) {
    const auto runs = [&] { return log.Count("Sync assets: Connection"); };
    Start<HeadsetAssetSyncer>();
    PublishHost();
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Downloading, Done));
    EXPECT_THAT(log.Errors(), IsEmpty());

    Reconnect();
    EXPECT_TRUE(RunUntil([&] { return runs() == 2 && statuses->back() == Done; }));
    // The list of videos alone makes this state differ from the last one, and that is enough for
    // another run.
    PublishHost(AssetHostStatus::Ready, {"/Videos/film.mp4"});
    EXPECT_TRUE(RunUntil([&] { return runs() == 3 && statuses->back() == Done; }));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AssetSyncerTest, AHeadsetTriesAfreshSoonWhileTheTabletCannotBeReachedAndLaterWhileItAnswersWithAFault) {
    // The server still answers, but with an error, so the delay doubles from 5 s up to a ceiling:
    // after 80 s would come 160 s, and 120 s is used instead.
    fs::remove(hosted / "catalog_remote.json");
    auto& syncer = Start<HeadsetAssetSyncer>();
    PublishHost();
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatusSubject(), CheckingUpdates, 7),
                ElementsAre(5, 10, 20, 40, 80, 120, 120));

    // A new connection begins the delays anew.
    Reconnect();
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatusSubject(), CheckingUpdates, 2), ElementsAre(5, 10));

    // Now nothing answers at all, and the delay stays at 5 s however often the run fails.
    server.Stop();
    Reconnect();
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatusSubject(), CheckingUpdates, 4), ElementsAre(5, 5, 5, 5));
}

// Another try would find the same lack of room: only a new list, a new connection or room for what failed helps.
TEST_F(AssetSyncerTest, AHeadsetWhoseCacheIsFullTriesAfreshOnceThereIsRoomForTheBundle) {
    const std::string bundle(256 << 10, 'b');
    // Both bundles take 512 KiB together, which fits on the disk of 1 MiB once it is freed.
    Host({{"coupe.bundle", bundle}, {"saloon.bundle", bundle}});
    const fs::path cache = device->Folders().Persistent / "BundleCache";
    SmallDisk disk(cache, 1 << 20);
    Start<HeadsetAssetSyncer>();
    PutFile(cache / "ballast", std::string(128 << 10, 'x'));
    // The ballast has to be written before this, as there is no room for it afterwards.
    disk.Fill();
    const auto runs = [&] { return std::ranges::count(*statuses, CheckingUpdates); };

    PublishHost();
    EXPECT_EQ(Outcome(), Failed);
    EXPECT_TRUE(log.Contains("No space left on device"));
    // Far longer than any delay between runs: time alone must not bring a fresh run.
    Advance(3 * FreshRunSchedule::LongestDelay);
    fs::remove(cache / "ballast");  // Less than the bundle needs.
    // The ballast gave back 128 KiB and a bundle needs 256 KiB, so the checks made in this time
    // find too little.
    Advance(3 * FreshRunSchedule::FreeSpacePeriod);
    EXPECT_EQ(runs(), 1);

    Reconnect();
    // A new connection starts a run without regard to the room, and it fails as the first did.
    EXPECT_TRUE(RunUntil([&] { return runs() == 2 && statuses->back() == Failed; }));
    disk.Free();
    EXPECT_TRUE(RunUntil([&] { return statuses->back() == Done; }, 10ms));
    // The first run, the one of the reconnection, and the one that the freed room brought about.
    EXPECT_EQ(runs(), 3);
}

// A bundle that came whole but could not be moved into the cache needs its own size there, not any byte.
TEST_F(AssetSyncerTest, AHeadsetWhoseCacheCannotTakeInABundleWaitsForRoomForIt) {
    // Fails the move of a finished download as a folder without room for another entry would, and
    // passes other renames on. The replacement lasts as long as the object.
    struct FullFolderEntries final : FileSystemCalls {
        int Rename(const char* from, const char* to) override {
            // The comma sets errno first and then returns -1, as the system call reports a
            // failure.
            if (std::string_view(from).ends_with(".partial")) return errno = ENOSPC, -1;
            return FileSystemCalls::Rename(from, to);
        }
        Replacement replacement{*this};
    };
    Host({{"coupe.bundle", std::string(256 << 10, 'b')}});
    const fs::path cache = device->Folders().Persistent / "BundleCache";
    // Far larger than the files in it, so there are free bytes throughout. What counts is how much
    // room is gained after the failure: the small file's 128 KiB are too little for a bundle of
    // 256 KiB, and with the large file gone it is enough.
    SmallDisk disk(cache, 2 << 20);
    Start<HeadsetAssetSyncer>();
    PutFile(cache / "small", std::string(128 << 10, 'x'));
    PutFile(cache / "large", std::string(256 << 10, 'x'));
    const auto runs = [&] { return std::ranges::count(*statuses, CheckingUpdates); };
    // Optional, so that the fault can be ended in the middle of the test.
    std::optional<FullFolderEntries> full(std::in_place);

    PublishHost();
    EXPECT_EQ(Outcome(), Failed);
    fs::remove(cache / "small");
    Advance(3 * FreshRunSchedule::FreeSpacePeriod);
    EXPECT_EQ(runs(), 1);

    // Renames must work before the room appears, or the fresh run would fail like the first.
    full.reset();
    fs::remove(cache / "large");
    EXPECT_TRUE(RunUntil([&] { return statuses->back() == Done; }, 10ms));
    EXPECT_EQ(runs(), 2);
}

// The cached copy of a catalogue only spares its next download. The tablet deletes its copies at every start.
TEST_F(AssetSyncerTest, BothRolesLoadACatalogThatFindsNoRoomOnAFullCard) {
    Start<ControlAssetSyncer>();
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    // From here on no copy of a catalogue can be written, while the bundle cache beside it still
    // has room.
    const FullFolder card(device->Folders().Persistent / "Catalogs");
    // A changed catalogue whose bundles are cached already.
    Host({{"coupe.bundle", "coupe"},
          {"saloon.bundle", "saloon"},
          {"inactive.bundle", "other"},
          {"headset-apk.bundle", "installer"},
          {"later.bundle", "later"}});

    Start<ControlAssetSyncer>();
    PublishHost();
    EXPECT_EQ(Outcome(), Done);
    // Needs no new host state, as the one published for the tablet is still Ready. It also finds
    // the bundles that the tablet has cached.
    Start<HeadsetAssetSyncer>();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_EQ(Fetches("coupe"), 1);
    // Once for the tablet and once for the headset.
    EXPECT_EQ(log.Count(Format("Loaded a catalog that cannot be cached: Cannot write '{0}",
                               (device->Folders().Persistent / "Catalogs").string())),
              2);
    EXPECT_FALSE(log.Contains("failed to load the catalog"));
}

TEST_F(AssetSyncerTest, AForcedResyncOutlastsAReconnection) {
    auto& syncer = Start<HeadsetAssetSyncer>();
    PublishHost();
    Outcome();
    // Takes effect at the next start: the reconnection below still uses the cache, and the coupe
    // is fetched again only after Start.
    syncer.ForceCleanCacheOnAppRestart();
    Reconnect();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_EQ(Fetches("coupe"), 1);

    Start<HeadsetAssetSyncer>();
    EXPECT_EQ(Outcome(), Done);
    EXPECT_EQ(Fetches("coupe"), 2);
}

// Runs the video syncer on the folder it keeps in step with the published list. The syncer is
// destroyed before the server and the device, which belong to the base class.
class VideoMediaSyncerTest : public HostedTest {
protected:
    using enum VideoMediaSyncStatus;

    // Publishing runs some frames, in which the syncer can leave the status of the previous list
    // before the wait begins.
    VideoMediaSyncStatus Sync(std::vector<std::string> urls) {
        PublishHost(AssetHostStatus::Ready, std::move(urls));
        return Outcome(syncer.SyncStatus());
    }

    FileSet LocalVideos() const {
        FileSet videos;
        for (const auto& file : FileIoUtility::GetFiles(local)) videos[file.filename()] = ContentOf(file);
        return videos;
    }

    const fs::path local = AssetHostConstants::VideoClipsPath();
    VideoMediaSyncer syncer;
};

TEST_F(VideoMediaSyncerTest, TheFolderBecomesEqualToTheList) {
    const FileSet videos{
        {"kept.mp4", "same"}, {"cut.mp4", "whole"}, {"Prämie 100% a+b#1?.mp4", "odd"}, {"東京.mp4", "far"}};
    std::vector<std::string> urls;
    for (const auto& [name, content] : videos) {
        PutFile(hosted / "Videos" / name, content);
        // The first address is a full one and the others are bare paths on the host, so both forms
        // are covered. The names go in unescaped, with spaces, percent signs and other letters.
        urls.push_back((urls.empty() ? HostUrl : "") + "/Videos/" + name);
    }
    // One file that is already right, one cut off after three of its five characters, and one that
    // the list does not name.
    for (const auto& [name, content] : FileSet{{"kept.mp4", "same"}, {"cut.mp4", "who"}, {"old.mp4", "old"}})
        PutFile(local / name, content);
    const auto& statuses = Record(syncer.SyncStatus());

    Sync(urls);
    EXPECT_EQ(LocalVideos(), videos);
    EXPECT_EQ(Fetches("Videos/kept"), 0);

    // A host that stops adds no status and leaves the finished result standing.
    PublishHost(AssetHostStatus::Stopped);
    EXPECT_THAT(statuses, ElementsAre(None, Initializing, Downloading, Done));

    // An empty list is a list too, and empties the folder.
    EXPECT_EQ(Sync({}), Done);
    EXPECT_THAT(LocalVideos(), IsEmpty());
}

TEST_F(VideoMediaSyncerTest, AVideoThatKeepsBreakingOffFailsAndLeavesTheOldFile) {
    // The text has ten characters, so the answer breaks off before any of it.
    const ScriptedServer flaky({ScriptedReply::Of(200, "a new film").WithoutLast(10)});
    PutFile(local / "film.mp4", "old");

    EXPECT_EQ(Sync({flaky.Url("/film.mp4")}), Failed);

    // One first try and three retries.
    EXPECT_EQ(std::ranges::count(flaky.Requests(), "GET", &ScriptedRequest::Method), 4);
    EXPECT_TRUE(log.Contains("Retrying 3/3 in 1s."));
    // The old file is replaced only by a complete download.
    EXPECT_EQ(LocalVideos(), (FileSet{{"film.mp4", "old"}}));
}

TEST_F(VideoMediaSyncerTest, AFailedRunIsTriedAfreshOnlyWhileTheHostIsReady) {
    // Enough for one whole run, with its first try and three retries.
    const std::vector storm(4, ScriptedReply::Of(503));
    const std::map<std::string, std::function<void()>> endsOfService{
        {"the headset lost its connection", [] { CorvaneApplicationContext::SetAssetHostUri(""); }},
        {"the host is not ready", [&] { PublishHost(AssetHostStatus::Stopped); }},
    };
    for (const auto& [name, end] : endsOfService) {
        SCOPED_TRACE(name);
        const ScriptedServer down(storm);
        EXPECT_EQ(Sync({down.Url("/film.mp4")}), Failed);
        end();
        Advance(2 * VideoMediaSyncer::FreshRunDelay);
        // Still the four requests of the failed run, so no fresh one was made.
        EXPECT_EQ(down.Requests().size(), 4u);
        // One of the cases clears the address, and the next pass needs it.
        CorvaneApplicationContext::SetAssetHostUri(HostUrl);
    }

    std::vector replies = storm;
    // The fifth request, the first one of the fresh run, succeeds.
    replies.push_back(ScriptedReply::Of(200, "a film"));
    const ScriptedServer recovering(replies);
    const auto& statuses = Record(syncer.SyncStatus());
    EXPECT_EQ(Sync({recovering.Url("/film.mp4")}), Failed);
    Advance(VideoMediaSyncer::FreshRunDelay / 2);
    EXPECT_EQ(recovering.Requests().size(), 4u);
    ASSERT_TRUE(RunUntil([&] { return syncer.SyncStatus().Value() == Done; }, 10ms));
    // The leading Failed is the value left by the loop above, handed to the new recorder.
    EXPECT_THAT(statuses, ElementsAre(Failed, Initializing, Downloading, Failed, Initializing, Downloading, Done));
    // Three runs used up their retries: two in the loop and the first one here.
    EXPECT_EQ(log.Count("Retrying 3/3 in 1s."), 3);
    EXPECT_EQ(LocalVideos(), (FileSet{{"film.mp4", "a film"}}));
}

TEST_F(VideoMediaSyncerTest, AFreshRunComesSoonWhileTheHostCannotBeReachedAndLaterWhileItAnswersWithAFault) {
    EXPECT_EQ(Sync({HostUrl + "/Videos/missing.mp4"}), Failed);
    // The server answers that the file is missing, so the delays double, as they do for bundles.
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatus(), Initializing, 4), ElementsAre(5, 10, 20, 40));
    EXPECT_TRUE(log.Contains("Failed to download video: " + HostUrl + "/Videos/missing.mp4. Retrying 3/3 in 1s."));

    // A new list begins the delays anew.
    Sync({HostUrl + "/Videos/missing.mp4"});
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatus(), Initializing, 2), ElementsAre(5, 10));

    server.Stop();
    EXPECT_EQ(Sync({HostUrl + "/Videos/missing.mp4"}), Failed);
    EXPECT_THAT(FreshRunDelays(syncer.SyncStatus(), Initializing, 3), ElementsAre(5, 5, 5));
}

TEST_F(VideoMediaSyncerTest, AVideoThatFindsNoRoomIsTriedAfreshOnceThereIsRoomForIt) {
    PutFile(hosted / "Videos/film.mp4", std::string(256 << 10, 'f'));
    const fs::path persistent = device->Folders().Persistent;
    const auto disk = SmallDisk::TakingOver(persistent, 1 << 20);
    PutFile(persistent / "ballast", std::string(128 << 10, 'x'));
    disk->Fill();
    const auto& statuses = Record(syncer.SyncStatus());
    const auto runs = [&] { return std::ranges::count(statuses, Initializing); };

    EXPECT_EQ(Sync({"/Videos/film.mp4"}), Failed);
    EXPECT_TRUE(log.Contains("Retrying 3/3 in 1s."));
    EXPECT_TRUE(log.Contains("No space left on device"));
    Advance(3 * FreshRunSchedule::LongestDelay);
    fs::remove(persistent / "ballast");  // Less than the video needs.
    Advance(3 * FreshRunSchedule::FreeSpacePeriod);
    EXPECT_EQ(runs(), 1);

    // The same list once more starts a run here, whereas equal host states on one connection do
    // not for a headset's bundles.
    EXPECT_EQ(Sync({"/Videos/film.mp4"}), Failed);
    disk->Free();
    EXPECT_TRUE(RunUntil([&] { return syncer.SyncStatus().Value() == Done; }, 10ms));
    // One run for each of the two lists, and one once there was room.
    EXPECT_EQ(runs(), 3);
    EXPECT_EQ(LocalVideos(), (FileSet{{"film.mp4", std::string(256 << 10, 'f')}}));
}

TEST_F(VideoMediaSyncerTest, OnlyHttpAddressesOfPlainFilesAreFetched) {
    PutFile(hosted / "good.mp4", "good");
    // A name with a leading dot would be taken for one of the folder's partial downloads.
    for (const std::string& url : {"file://" + (hosted / "good.mp4").string(), HostUrl + "/..", HostUrl + "/",
                                   HostUrl + "/..\\a", HostUrl + "/.download-1-0"}) {
        // The refused address fails the run but does not keep the good one from being fetched, as
        // the file below shows.
        EXPECT_EQ(Sync({url, "/good.mp4"}), Failed) << url;
    }
    EXPECT_TRUE(RunUntil([&] { return exists(local / "good.mp4"); }));
    // A refused address is not tried again, since another try could not change the outcome.
    EXPECT_FALSE(log.Contains("Retrying"));
}

TEST_F(VideoMediaSyncerTest, TheStatusIsThatOfTheNewestList) {
    // The answer never ends by itself, so only the new list can end the first run.
    const ScriptedServer stalling({ScriptedReply::Of(200, "a film").WithoutLast(2).ThenStall()});
    const auto& statuses = Record(syncer.SyncStatus());
    PublishHost(AssetHostStatus::Ready, {stalling.Url("/film.mp4")});
    ASSERT_TRUE(RunUntil([&] { return !stalling.Requests().empty(); }));

    Sync({});

    // The replaced run reports no Failed of its own between the two beginnings.
    EXPECT_THAT(statuses, ElementsAre(None, Initializing, Downloading, Initializing, Downloading, Done));
    EXPECT_THAT(LocalVideos(), IsEmpty());
}

// Holds back the moment at which a downloaded video is renamed into place, as a slow disk would.
class HeldRenames final : public FileSystemCalls {
public:
    // Lets a waiting download go even if the test ends early, so that its thread is not left
    // blocked on a condition that is about to be destroyed.
    ~HeldRenames() override { Release(); }

    int Rename(const char* from, const char* to) override {
        // Only the downloads' temporary names are held; other renames go through at once.
        if (std::string_view(from).find(".download-") == std::string_view::npos)
            return FileSystemCalls::Rename(from, to);
        std::unique_lock lock(mutex);
        isHolding = true;
        // Blocks the thread that renames, and gives up the mutex meanwhile, so that the test can
        // call IsHolding and Release. Once released, later renames no longer wait.
        released.wait(lock, [&] { return isReleased; });
        return FileSystemCalls::Rename(from, to);
    }

    bool IsHolding() {
        const std::lock_guard lock(mutex);
        return isHolding;
    }

    void Release() {
        const std::lock_guard lock(mutex);
        isReleased = true;
        released.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable released;
    bool isHolding = false;
    bool isReleased = false;
    // Declared last, so that the mutex and the flags exist before any rename can arrive here, and
    // are still there when the replacement ends.
    Replacement replacement{*this};
};

TEST_F(VideoMediaSyncerTest, ANewListWaitsUntilTheDownloadsOfTheOldOneHaveEnded) {
    PutFile(hosted / "Videos/first.mp4", "the first film");
    PutFile(hosted / "Videos/second.mp4", "the second film");
    HeldRenames slowDisk;
    PublishHost(AssetHostStatus::Ready, {"/Videos/first.mp4"});
    ASSERT_TRUE(RunUntil([&] { return slowDisk.IsHolding(); }));

    PublishHost(AssetHostStatus::Ready, {"/Videos/second.mp4"});
    int frames = 0;
    // Many frames pass while the old download is held, so a second run that did not wait would
    // have fetched its video by now.
    ASSERT_TRUE(RunUntil([&] { return ++frames == 300; }));
    // The new list already shows in the status, though its downloads have not begun.
    EXPECT_EQ(syncer.SyncStatus().Value(), Initializing);
    EXPECT_EQ(Fetches("Videos/second"), 0);

    slowDisk.Release();
    EXPECT_EQ(Outcome(syncer.SyncStatus()), Done);
    // The held rename is carried out after the release, so the first film does reach the folder.
    // It is gone here because the new run cleared the folder after the old download had ended.
    EXPECT_EQ(LocalVideos(), (FileSet{{"second.mp4", "the second film"}}));
}

}  // namespace
}  // namespace corvane
