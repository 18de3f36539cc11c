/*
 * Metric entries are followed from SaveEntry into a line of a .dat file and back through the Load
 * of a later serializer, also when folders, disks or lines are bad. SaveEntry writes the line at
 * once, while the sync to the disk happens off the frame loop, so tests of syncing wait with
 * RunUntil. Two fakes replace the process's file system calls for as long as they live, and the
 * order in which they are created decides who forwards to whom.
 */
#include <condition_variable>
#include <mutex>

#include "diagnostics/metrics/metrics_string_serializer.h"
#include "support/engine_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MetricFilesTest : public EngineTest {
protected:
    // Returns the values alone, grouped by metric type. Load must have filled the data by the time
    // it returns, since the Lifetime passed to it ends with that statement.
    std::vector<std::string> LoadedValues(const MetricsStringSerializer& serializer) {
        MetricsRawData data;
        serializer.Files().Load(data, Lifetime());
        std::vector<std::string> values;
        for (const auto& [type, entries] : data.Entries) {
            for (const auto& entry : entries) values.push_back(entry.Value);
        }
        return values;
    }

    TempFolder folder;
    // Stored as "2024;05;17;09:41:07;Session;session;73.25": date, time, type, name and value. The
    // context "App" goes into the file's name and not into the line.
    const MetricRawEntry session{"session", "73.25", "App", MetricType::Session, DateTime(2024, 5, 17, 9, 41, 7)};
};

TEST_F(MetricFilesTest, ALineIsStoredAtOnceAndReadByTheNextSerializerEvenInTheSameSecond) {
    MetricsStringSerializer first(folder / "Metrics", "App");
    first.SaveEntry(session);
    // A serializer does not read back the file it is writing, so the entry shows up only in the
    // next one.
    EXPECT_THAT(LoadedValues(first), IsEmpty());
    const MetricsStringSerializer second(folder / "Metrics", "App");

    // The first serializer has the plain name for this second. The second one starts within the
    // same second and must still treat that file as an earlier one.
    const auto name = "App_Metrics_" + Clock::LocalNow().ToString("yyyy-MM-dd_HH-mm-ss") + ".dat";
    EXPECT_EQ(ContentOf(folder / "Metrics" / name), "2024;05;17;09:41:07;Session;session;73.25\n");
    EXPECT_THAT(LoadedValues(second), ElementsAre("73.25"));
}

TEST_F(MetricFilesTest, AFileThatCouldNotBeCreatedIsCreatedByTheNextEntryAndNotAfterTheEnd) {
    PutFile(folder / "Metrics", "in the way");
    MetricsStringSerializer serializer(folder / "Metrics", "App");
    // The obstacle is gone, but the constructor has already failed to make the folder, so
    // SaveEntry has to create both the folder and the file.
    fs::remove(folder / "Metrics");
    serializer.SaveEntry(session);
    EXPECT_EQ(ContentOf(serializer.Files().CurrentFilePath), "2024;05;17;09:41:07;Session;session;73.25\n");

    serializer.Dispose();
    fs::remove_all(folder / "Metrics");
    serializer.SaveEntry(session);
    EXPECT_FALSE(exists(folder / "Metrics"));
}

// A disk that is busy with others' files: every sync is done, and then held until the test lets it go.
class BusyDisk final : public FileSystemCalls {
public:
    ~BusyDisk() override { Release(); }

    // The flag is set under the mutex, so a sync about to wait cannot miss the wake-up. It stays
    // set, and later syncs pass without being held.
    void Release() {
        const std::scoped_lock lock(mutex);
        isReleased = true;
        released.notify_all();
    }
    bool IsHolding() const { return holding > 0; }
    // Also true before the first sync, so it proves nothing by itself; the test asks for it
    // together with the trace.
    bool IsIdle() const { return entered == left; }

    ssize_t Write(int descriptor, const void* bytes, size_t count) override {
        return next.Write(descriptor, bytes, count);
    }
    int Sync(int descriptor) override {
        ++entered;
        // The real sync is done before the hold, so a test that sees IsHolding knows the first
        // line is already on the disk.
        const int result = next.Sync(descriptor);
        ++holding;
        std::unique_lock lock(mutex);
        // Long enough for a frame loop that waits to show it, and short enough not to hang the test.
        released.wait_for(lock, 5s, [this] { return isReleased; });
        --holding;
        ++left;
        return result;
    }
    int SyncFolder(const char* folder) override { return next.SyncFolder(folder); }

private:
    // Must be declared before the replacement: members are set up in this order, and once this
    // object is installed, Current() would give the object itself and calls would go round in
    // circles.
    FileSystemCalls& next = Current();
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    // Atomic because the test reads them on the frame loop while the sync changes them on another
    // thread.
    std::atomic<int> entered = 0, holding = 0, left = 0;
    Replacement replacement{*this};
};

// A sync that fails, as a disk that breaks down does.
class BrokenDisk final : public FileSystemCalls {
public:
    // Only the sync is replaced, so writes still reach the file. errno is set as a real call would
    // leave it.
    int Sync(int) override {
        errno = EIO;
        return -1;
    }

private:
    Replacement replacement{*this};
};

TEST_F(MetricFilesTest, AnEntryIsInTheFileAtOnceAndOnTheDiskSoonWithoutTheFrameLoopWaitingForTheDisk) {
    MetricsStringSerializer serializer(folder / "Metrics", "App");
    const fs::path& file = serializer.Files().CurrentFilePath;
    // Created before the disk, so that the disk forwards to it and the trace sees the syncs being
    // held.
    const TracedSaves trace;
    BusyDisk disk;
    serializer.SaveEntry(session);
    ASSERT_TRUE(RunUntil([&] { return disk.IsHolding(); }));

    MetricRawEntry later = session;
    later.Value = "12";
    serializer.SaveEntry(later);
    // Had SaveEntry waited for the sync, the hold would have run out after its 5 seconds and
    // nothing would be held here.
    EXPECT_TRUE(disk.IsHolding()) << "the frame loop waited for the disk";
    EXPECT_EQ(ContentOf(file), "2024;05;17;09:41:07;Session;session;73.25\n2024;05;17;09:41:07;Session;session;12\n");
    EXPECT_FALSE(trace.IsSyncedAfterItsLastWrite(file));

    // What was written during the first sync is synced after it.
    disk.Release();
    // The first sync began before the second line was written, so a second sync is needed. Waiting
    // for IsIdle keeps the disk alive until the syncs have left it.
    EXPECT_TRUE(RunUntil([&] { return trace.IsSyncedAfterItsLastWrite(file) && disk.IsIdle(); }));
}

TEST_F(MetricFilesTest, AFailedSyncIsLoggedOnTheFrameLoop) {
    MetricsStringSerializer serializer(folder / "Metrics", "App");
    const BrokenDisk disk;
    serializer.SaveEntry(session);
    EXPECT_TRUE(RunUntil([&] { return log.Contains("Failed to save metric entry to the file."); }));
    EXPECT_EQ(ContentOf(serializer.Files().CurrentFilePath), "2024;05;17;09:41:07;Session;session;73.25\n");
}

TEST_F(MetricFilesTest, IncompleteLinesAreDroppedAndNonsenseEndsOnlyItsOwnFile) {
    // Dropped without an error are the empty line, the time without seconds, the bare date and the
    // last line, which has no line end. "sESSION" is read regardless of case, and the field after
    // the value is ignored, which leaves "1".
    PutFile(folder / "App_Metrics_a.dat",
            "\n2024;05;17;09:41;Session;session;short\n2024;05;17\n2024;05;17;09:41:07;sESSION;session;1;more\r\n"
            "2024;05;17;09:41:07;Session;session;torn");
    // The value "2" is read before 30 February ends the file, so "after" is not. The single error
    // names this file, and the other one is unaffected.
    PutFile(folder / "App_Metrics_b.dat",
            "2024;05;17;09:41:07;Session;session;2\n2024;02;30;09:41:07;Session;session;bad\n"
            "2024;05;17;09:41:07;Session;session;after\n");

    EXPECT_THAT(LoadedValues(MetricsStringSerializer(folder.Path(), "App")), UnorderedElementsAre("1", "2"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("App_Metrics_b.dat")));
}

TEST_F(MetricFilesTest, ContextsNeitherReadNorDeleteEachOthersFilesWhateverTheirNames) {
    // "XY" ends in "Y", which a loose match of file names would confuse. ".._Y" and "..%2FY" are
    // what "../Y" could turn into when its slash is replaced, so the three must still get
    // different names.
    const std::vector<std::string> contexts{"Y", "XY", "../Y", ".._Y", "..%2FY"};
    for (const auto& context : contexts) MetricsStringSerializer(folder / "Metrics", context).SaveEntry(session);

    for (const auto& context : contexts) {
        MetricsStringSerializer serializer(folder / "Metrics", context);
        EXPECT_THAT(LoadedValues(serializer), ElementsAre("73.25")) << context;
        // Clearing one context must leave the others alone: those later in the list still have to
        // load their entry.
        serializer.ClearAllEntries();
        EXPECT_THAT(serializer.Files().List(), ElementsAre(serializer.Files().CurrentFilePath));
    }
    // The Metrics folder is the only thing in here, so "../Y" has put no file beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST_F(MetricFilesTest, AFolderThatCannotBeWrittenIsOnlyLogged) {
    PutFile(folder / "Metrics", "a file");
    MetricsStringSerializer(folder / "Metrics", "App").SaveEntry(session);
    EXPECT_TRUE(log.Contains("Failed to save metric entry to the file."));
}

TEST_F(MetricFilesTest, AFullStorageKeepsEveryLineWholeAndTheNextSerializerReadsThem) {
    SmallDisk disk(folder / "Metrics", 64 * 1024);
    MetricsStringSerializer full(folder / "Metrics", "App");
    full.SaveEntry(session);
    disk.Fill();
    MetricRawEntry longer = session;
    for (int number = 0; number < 200; ++number) {
        // Lines come to about 136 bytes, so 200 of them need some 27 KB. With pages of 4,096
        // bytes, about 29 fit into the page that the first entry claimed.
        longer.Value = std::to_string(number) + std::string(97, '0');
        full.SaveEntry(longer);
    }
    EXPECT_TRUE(log.Contains("Failed to save metric entry to the file."));
    const std::string content = ContentOf(full.Files().CurrentFilePath);
    EXPECT_GT(content.size(), 3 * 1024) << "the last page takes what fits";
    // The zeros are the end of the value, so a line cut anywhere before its line end fails here.
    EXPECT_TRUE(content.ends_with(std::string(97, '0') + "\n"));

    const MetricsStringSerializer next(folder / "Metrics", "App");
    const auto values = LoadedValues(next);
    // As many values as line ends means that every line in the file could be read back.
    EXPECT_EQ(std::ranges::count(content, '\n'), values.size());
    EXPECT_EQ(values.front(), "73.25");
}

}  // namespace
}  // namespace corvane
