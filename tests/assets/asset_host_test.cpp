#include "assets/host/asset_host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <filesystem>
#include <thread>

#include "assets/host/show_peer_addresses.h"
#include "content/asset_host_constants.h"
#include "core/network/network_constants.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"
#include "engine/io/file_descriptor.h"
#include "platform/device/test_device.h"
#include "platform/http/http.h"
#include "platform/http/served_sockets.h"
#include "state/show_fixture.h"
#include "support/forked.h"

namespace corvane {
namespace {

using enum AssetHostStatus;
using AssetHostConstants::HostingPath;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char HostAddress[] = "127.0.0.5";
constexpr char HeadsetAddress[] = "127.0.0.11";
// Its bundles, its one video and its catalogue, twice over for a run that starts while the last one's downloads go on.
constexpr int HeadsetAtItsBusiest = 2 * (4 + 1 + 1);

sockaddr_in EndPoint(const char* address, int port = 0) {
    return {AF_INET, htons(port), {::inet_addr(address)}};
}

FileDescriptor SendToHost(const std::string& bytes, const std::string& from = HeadsetAddress) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in own = EndPoint(from.c_str()), host = EndPoint(HostAddress, NetworkConstants::AssetHostPort);
    EXPECT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&host), sizeof host), 0);
    ::send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return socket;
}

// Waits for the whole answer, or gives up after a time far beyond what any answer takes.
std::string Exchange(const std::string& methodAndPath, const std::string& headers = {},
                     const std::string& from = HeadsetAddress) {
    const FileDescriptor socket = SendToHost(methodAndPath + " HTTP/1.1\r\n" + headers + "\r\n", from);
    const timeval patience{.tv_sec = 20};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer(4096, '\0');
    answer.resize(std::max<ssize_t>(0, ::recv(socket.Get(), answer.data(), answer.size(), MSG_WAITALL)));
    return answer;
}

std::size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// How many of the connections the host has closed, once it has closed at least `expected` or a long while has passed.
std::size_t ClosedByHost(const std::vector<FileDescriptor>& sockets, std::size_t expected) {
    std::vector<pollfd> waits;
    for (const auto& socket : sockets) waits.push_back({.fd = socket.Get(), .events = POLLRDHUP});
    std::size_t closed = 0;
    for (int round = 0; round < 200; ++round) {
        ::poll(waits.data(), waits.size(), 0);
        closed = std::ranges::count_if(waits, [](const pollfd& wait) { return wait.revents != 0; });
        if (closed >= expected) break;
        std::this_thread::sleep_for(100ms);
    }
    return closed;
}

class AssetHostTest : public ShowTest {
protected:
    AssetHostTest() {
        device->Network().Address = HostAddress;
        PutFile(HostingPath() / "Videos/intro film.mp4", "0123456789");
        Frames();
    }

    void Import(ContentImportStatus outcome = ContentImportStatus::Done) {
        actions.RequestSetContentImportStatus(outcome);
        Frames(2);
    }

    static const AssetHostState& Host() { return State().AssetHostState; }

    TestDevice device;
    AssetHost& host = Root().CreateChild("AssetHost").AddComponent<AssetHost>();
};

TEST_F(AssetHostTest, IsReadyOnceAfterTheImportAndListsWholeVideos) {
    PutFile(HostingPath() / "Videos/.other.mp4.partial", "half");
    Import(ContentImportStatus::Failed);
    EXPECT_EQ(Host().AssetHostStatus, Failed);

    Import();
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Ready);
    EXPECT_EQ(Host().SettingsFileName, "settings.json");
    EXPECT_THAT(Host().VideoAssetUrls, ElementsAre("http://127.0.0.5:16187/Videos/intro film.mp4"));
    EXPECT_EQ(log.Count("Starting HTTP File Server."), 1);
    EXPECT_TRUE(Await(Http::Send({.Url = Host().AssetHostUrl + "/Videos/intro%20film.mp4"})).IsSuccess());
    // The request left from the device's own address too.
    EXPECT_TRUE(log.Contains(fmt::format("Received HTTP-Request from {}:", HostAddress)));
}

TEST_F(AssetHostTest, WithoutAnAddressItServesAllTheSameAfterAMinute) {
    device->Network().Address.reset();
    Import();
    Advance(59s);
    EXPECT_EQ(Host().AssetHostStatus, WaitingForNetwork);
    Advance(2s);
    EXPECT_EQ(Host().AssetHostStatus, Ready);
    EXPECT_THAT(Host().VideoAssetUrls, ElementsAre("/Videos/intro film.mp4"));
}

TEST_F(AssetHostTest, FailsWhenThePortIsTaken) {
    const HttpListener rival("", NetworkConstants::AssetHostPort, {});
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Failed);
}

// Its files cannot be counted: the server, already serving, goes on, and a later import starts no second one.
TEST_F(AssetHostTest, WithoutItsFolderItKeepsServingAndStartsOnlyOnce) {
    std::filesystem::remove_all(HostingPath());
    Import();
    EXPECT_TRUE(log.Contains("AssetHost.StartHostAsync: "));
    EXPECT_EQ(Host().AssetHostStatus, WaitingForNetwork);
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), StartsWith("HTTP/1.1 404"));

    PutFile(HostingPath() / "Videos/intro film.mp4", "0123456789");
    Import();
    EXPECT_EQ(Host().AssetHostStatus, WaitingForNetwork);
    EXPECT_EQ(log.Count("Starting HTTP File Server."), 1);
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));
}

TEST_F(AssetHostTest, ServesBesideAnotherTabletOnTheSameMachine) {
    const HttpListener other("127.0.0.1", NetworkConstants::AssetHostPort, {});
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Ready);
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));
}

TEST_F(AssetHostTest, EveryRequestGetsTheWholeFile) {
    PutFile(HostingPath() / "empty", "");
    Import();
    const std::pair<std::string, std::string> requests[] = {
        {"GET /Videos/intro+film.mp4?x=1", ""},
        {"GET /Videos/intro%20film.mp4", "Range: bytes=2-4\r\n"},
        {"GET /Videos/intro%20film.mp4", "Range: nonsense\r\nAccept-Encoding: gzip\r\n"},
        {"BREW /Videos/intro%20film.mp4", ""},
    };
    for (const auto& [request, headers] : requests) {
        EXPECT_THAT(Exchange(request, headers),
                    testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("application/octet-stream"),
                                   EndsWith("\r\n\r\n0123456789")))
            << request << headers;
    }
    // A range is no more honoured than any other header, so none is offered.
    EXPECT_THAT(Exchange("HEAD /Videos/intro+film.mp4"),
                testing::AllOf(HasSubstr("Content-Length: 10\r\n"), EndsWith("\r\n\r\n"),
                               testing::Not(HasSubstr("Accept-Ranges"))));
    EXPECT_THAT(Exchange("GET /empty"), testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Content-Length: 0\r\n")));
}

TEST_F(AssetHostTest, NothingButFilesOfTheHostingFolderIsServed) {
    PutFile(HostingPath() / "../secret", "secret");
    PutFile(HostingPath().concat("Private") / "secret", "secret");
    create_symlink(HostingPath() / "../secret", HostingPath() / "link");
    Import();
    for (const std::string& path :
         std::vector<std::string>{"/Videos", "/link", "/..%2fsecret", "/../CorvaneAssetsPrivate/secret",
                                  "/Videos/intro+film.mp4%00", "/" + std::string(5000, 'a')}) {
        EXPECT_THAT(Exchange("GET " + path), StartsWith("HTTP/1.1 404")) << path;
    }
}

// What a kill or a power cut can leave behind: an import's staging folder, whose archive was never checked, and the
// partial files of a save.
TEST_F(AssetHostTest, WorkInProgressIsNeitherServedNorCountedNorListed) {
    const std::string staging(AssetHostConstants::StagingSubDirectory);
    PutFile(HostingPath() / staging / "archive/a.bundle", "unchecked");
    PutFile(HostingPath() / staging / "archive/Videos/film.mp4", "unchecked");
    PutFile(HostingPath() / ".catalog.json.partial", "half");
    PutFile(HostingPath() / "Videos/.download-1-0", "half");
    PutFile(HostingPath() / "catalog.json", "whole");
    Import();
    EXPECT_THAT(Host().VideoAssetUrls, ElementsAre("http://127.0.0.5:16187/Videos/intro film.mp4"));
    EXPECT_TRUE(log.Contains("hosting 1 files"));
    for (const std::string& path : std::vector<std::string>{
             "/" + staging + "/archive/a.bundle", "/Videos/..%2F" + staging + "/archive/a.bundle",
             "/%2Eimport/archive/Videos/film.mp4", "/.catalog.json.partial", "/Videos/.download-1-0"}) {
        EXPECT_THAT(Exchange("GET " + path), StartsWith("HTTP/1.1 404")) << path;
    }
    EXPECT_THAT(Exchange("GET /catalog.json"), EndsWith("whole"));
}

// A stranger opens far more connections than any headset would, and feeds each a byte now and then.
TEST_F(AssetHostTest, SlowStrangersFromManyAddressesKeepNeitherAHeadsetNorTheTabletOut) {
    constexpr int Addresses = 20, PerAddress = 64;
    // A headset at its busiest, once.
    constexpr int StrangerPlaces = HeadsetAtItsBusiest / 2;
    AddHeadset("headset-1", HeadsetAddress);
    Import();
    std::vector<FileDescriptor> strangers;
    for (int i = 0; i < Addresses * PerAddress; ++i) {
        strangers.push_back(SendToHost("GET /large HTTP/1.1\r\n", fmt::format("127.0.2.{}", 1 + i % Addresses)));
    }
    const std::jthread trickle([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            for (const auto& socket : strangers) ::send(socket.Get(), "a", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(1s);
        }
    });

    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4", {}, HostAddress), EndsWith("0123456789"));
    const std::size_t refused = strangers.size() - Addresses * StrangerPlaces;
    EXPECT_GE(ClosedByHost(strangers, refused), refused);
    // However often each sends a byte, none is still held once a few seconds have passed.
    EXPECT_EQ(ClosedByHost(strangers, strangers.size()), strangers.size());
}

TEST_F(AssetHostTest, ABurstOfDownloadsLeavesNoThreadsBehind) {
    PutFile(HostingPath() / "large", std::string(8 << 20, 'x'));
    Import();
    const std::size_t threadsBefore = ThreadCount();
    std::vector<FileDescriptor> clients;
    for (int i = 0; i < 100; ++i) {
        clients.push_back(SendToHost("GET /large HTTP/1.1\r\n\r\n", fmt::format("127.0.1.{}", 1 + i % 20)));
    }
    for (const auto& client : clients) {
        char head[16];
        EXPECT_EQ(::recv(client.Get(), head, sizeof head, MSG_WAITALL), sizeof head);
    }
    clients.clear();
    EXPECT_LE(ThreadCount(), threadsBefore + 4);
}

TEST_F(AssetHostTest, SilentClientsHoldUpNeitherOthersNorTheEnd) {
    PutFile(HostingPath() / "large", std::string(32 << 20, 'x'));
    AddHeadset("headset-1", HeadsetAddress);
    Import();
    std::vector<FileDescriptor> clients;
    // All but one of the places that a headset has.
    for (int i = 0; i < HeadsetAtItsBusiest - 1; ++i) clients.push_back(SendToHost("GET /large HTTP/1.1\r\n\r\n"));
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));

    host.StopHost();

    EXPECT_EQ(Host().AssetHostStatus, Stopped);
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Ready);
}

// Asks for the file and reads no more than the head of the answer; with a small receive buffer, set before the
// connection, so that the answer waits at the host's end.
FileDescriptor Unread(const std::string& path, const std::string& from) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const int receiveBuffer = 4096;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in own = EndPoint(from.c_str()), host = EndPoint(HostAddress, NetworkConstants::AssetHostPort);
    EXPECT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&host), sizeof host), 0);
    const std::string request = "GET " + path + " HTTP/1.1\r\n\r\n";
    ::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    return socket;
}

bool IsAnswered(const FileDescriptor& socket) {
    const timeval patience{.tv_sec = 5};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char head[12];
    return ::recv(socket.Get(), head, sizeof head, MSG_WAITALL) == sizeof head &&
           std::string_view(head, sizeof head) == "HTTP/1.1 200";
}

// A file cut short in place while it is sent, as a new import may: the answer ends short, and says what it was.
TEST_F(AssetHostTest, AFileThatEndsWhileItIsSentClosesItsAnswerShortAndIsLogged) {
    constexpr std::int64_t Announced = 8 << 20, Left = 1 << 20;
    AddHeadset("headset-1", HeadsetAddress);
    Import();
    // A headset's connection has a thread of its own, a stranger's shares one.
    for (const char* from : {HeadsetAddress, "127.0.2.1"}) {
        PutFile(HostingPath() / "large", std::string(Announced, 'x'));
        const FileDescriptor client = Unread("/large", from);
        ASSERT_TRUE(IsAnswered(client)) << from;
        std::filesystem::resize_file(HostingPath() / "large", Left);
        const timeval patience{.tv_sec = 10};
        ::setsockopt(client.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::int64_t received = 0;
        char piece[64 << 10];
        ssize_t read = 0;
        while ((read = ::recv(client.Get(), piece, sizeof piece, 0)) > 0) received += read;
        EXPECT_TRUE(read == 0 || errno == ECONNRESET) << from << ": " << std::strerror(errno);
        EXPECT_LT(received, Announced) << from;
        // Written on the listener's thread, just after the connection was cut.
        const std::string line = fmt::format(
            "Failed to handle HTTP-Request: GET@'/large. Error: The file ended after {} of the {} bytes announced",
            Left, Announced);
        for (int round = 0; round < 100 && !log.Contains(line); ++round) std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(log.Contains(line)) << from;
        log.Clear();
    }
}

TEST_F(AssetHostTest, AHeadsetHoldsAsManyConnectionsAsItNeedsAtItsBusiestAndNoMore) {
    PutFile(HostingPath() / "large", std::string(8 << 20, 'x'));
    AddHeadset("headset-1", HeadsetAddress);
    Import();
    std::vector<FileDescriptor> busiest;
    for (int place = 0; place < HeadsetAtItsBusiest; ++place) busiest.push_back(Unread("/large", HeadsetAddress));
    for (const auto& socket : busiest) EXPECT_TRUE(IsAnswered(socket));
    std::vector<FileDescriptor> beyond;
    for (int place = 0; place < 8; ++place) beyond.push_back(Unread("/large", HeadsetAddress));
    EXPECT_EQ(ClosedByHost(beyond, beyond.size()), beyond.size());
    EXPECT_EQ(ClosedByHost(busiest, 0), 0);
    EXPECT_EQ(ServedSockets(NetworkConstants::AssetHostPort).size(), HeadsetAtItsBusiest);
}

// Gives this machine's loopback interface one more address, as a network gives a tablet one. Each test program has a
// network of its own, in which it may.
void AddInterfaceAddress(const char* address) {
    const FileDescriptor socket(::socket(AF_INET, SOCK_DGRAM, 0));
    ifreq request{};
    std::strcpy(request.ifr_name, "lo:1");
    auto& wanted = reinterpret_cast<sockaddr_in&>(request.ifr_addr);
    wanted = EndPoint(address);
    ASSERT_EQ(::ioctl(socket.Get(), SIOCSIFADDR, &request), 0) << std::strerror(errno);
}

// On a real tablet the listener takes every address, and the tablet's own synchronisers may fetch from any of its own.
TEST_F(AssetHostTest, EveryAddressOfTheTabletsInterfacesIsItsOwn) {
    constexpr char Assigned[] = "10.99.0.1";
    AddInterfaceAddress(Assigned);
    device->Network().Address.reset();
    ASSERT_THAT(device->Network().Ipv4Addresses(), testing::Contains(Assigned));
    Import();
    Advance(61s);
    ASSERT_EQ(Host().AssetHostStatus, Ready);
    std::vector<FileDescriptor> sockets;
    for (int place = 0; place < 3 * HeadsetAtItsBusiest; ++place) sockets.push_back(SendToHost("GET /", Assigned));
    EXPECT_EQ(ClosedByHost(sockets, 1), 0);
    // Any other address of the machine's network is a stranger's.
    std::vector<FileDescriptor> stranger;
    for (int place = 0; place < 3 * HeadsetAtItsBusiest; ++place) stranger.push_back(SendToHost("GET /", "127.0.0.9"));
    EXPECT_GE(ClosedByHost(stranger, 2 * HeadsetAtItsBusiest), 2 * HeadsetAtItsBusiest);
}

// Places and files for the asset host as a session's default limit allows them, and as this machine's do.
TEST(AssetHostLimitsTest, FollowTheHeadsetsAtTheirBusiestWithinTheOpenFiles) {
    const HttpListenerLimits usual = AssetHost::ListenerLimits(1, 20'000);
    EXPECT_EQ(usual.ShowPeerPlacesPerAddress, HeadsetAtItsBusiest);
    EXPECT_EQ(usual.StrangerPlacesPerAddress, HeadsetAtItsBusiest / 2);
    EXPECT_EQ(usual.StrangerPlaces, HttpListenerLimits{}.StrangerPlaces);
    EXPECT_EQ(usual.ShowPeerPlaces, HttpListenerLimits{}.ShowPeerPlaces);
    const HttpListenerLimits fitted = AssetHost::ListenerLimits(1, 1024);
    EXPECT_EQ(fitted.StrangerPlaces, HeadsetAtItsBusiest / 2);
    EXPECT_GE(fitted.ShowPeerPlaces, 16 * HeadsetAtItsBusiest);
    EXPECT_LE(HttpListenerLimits::FilesPerPlace * (fitted.OwnPlaces + fitted.ShowPeerPlaces + fitted.StrangerPlaces),
              1024 - AssetHost::ReservedFiles);
}

// Strangers from many addresses, each asking for the largest file and never reading it.
struct Strangers {
    static constexpr int Count = 600;
    sockaddr_in From[Count];
    const char* Request = "GET /large HTTP/1.1\r\n\r\n";

    Strangers() {
        for (int i = 0; i < Count; ++i) From[i] = EndPoint(fmt::format("127.0.2.{}", 1 + i % 60).c_str());
    }

    static void Connect(const void* context) {
        const auto& self = *static_cast<const Strangers*>(context);
        const sockaddr_in host = EndPoint(HostAddress, NetworkConstants::AssetHostPort);
        for (const sockaddr_in& from : self.From) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const int receiveBuffer = 4096;
            ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
            ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            ::connect(socket, reinterpret_cast<const sockaddr*>(&host), sizeof host);
            ::send(socket, self.Request, std::strlen(self.Request), MSG_NOSIGNAL);
        }
    }
};

// Under a limit of 1,024 open files that the tablet cannot raise, strangers who ask for more than that leave the
// headsets served and the tablet's own files opened.
TEST_F(AssetHostTest, UnderTheDefaultFileLimitStrangersGiveWayToTheHeadsetsAndTheTablet) {
    PutFile(HostingPath() / "large", std::string(8 << 20, 'x'));
    AddHeadset("headset-1", HeadsetAddress);
    const Strangers strangers;
    EXPECT_TRUE(PassesInChild([&] {
        const rlimit session{.rlim_cur = 1024, .rlim_max = 1024};
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &session), 0);
        Import();
        const ForkedHelper attack(&Strangers::Connect, &strangers);
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(log.Contains("1024 open files leave the asset host"));
        EXPECT_EQ(ServedSockets(NetworkConstants::AssetHostPort).size(),
                  AssetHost::ListenerLimits(1, 1024).StrangerPlaces);
        EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));
        std::vector<FileDescriptor> ownFiles;
        for (int file = 0; file < AssetHost::ReservedFiles - 64; ++file) {
            ownFiles.emplace_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            ASSERT_TRUE(ownFiles.back()) << "file " << file << ": " << std::strerror(errno);
        }
    }));
}

// Anyone's discovery request puts an entry in the headset list, with an address of its own choosing; and a claim of a
// remembered headset's id, while that is away, rewrites the address of its entry.
TEST(ShowPeerAddressesTest, AreThoseOfIdentifiedConnectionsAndOfRememberedHeadsets) {
    const TestDevice device;
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIds, {"remembered"});
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIps, {"10.0.0.3"});
    const auto headset = [](std::string id, std::string address, bool isFlagged, ConnectionStatus status) {
        VeloraClientInfo info;
        info.ClientId = std::move(id);
        info.IpAddress = std::move(address);
        info.IsFlaggedForAutoConnect = isFlagged;
        info.ConnectionStatus = status;
        return info;
    };
    NetworkClientInfoListState list;
    list.NetworkClientInfos = {
        headset("connected", "10.0.0.1", false, ConnectionStatus::Connected),
        headset("discovered", "10.0.0.2", false, ConnectionStatus::Disconnected),
        headset("remembered", "10.0.0.66", true, ConnectionStatus::Disconnected),
    };
    ShowPeerAddresses peers;
    peers.Update(list);

    using enum HttpAdmission::Standing;
    EXPECT_EQ(peers.StandingOf("10.0.0.1"), ShowPeer);
    EXPECT_EQ(peers.StandingOf("10.0.0.2"), Stranger);
    EXPECT_EQ(peers.StandingOf("10.0.0.3"), Remembered);
    EXPECT_EQ(peers.StandingOf("10.0.0.66"), Stranger);
}

}  // namespace
}  // namespace corvane
