#include "assets/host/asset_host.h"

#include <arpa/inet.h>
#include <poll.h>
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
#include "state/show_fixture.h"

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
    // One video at once beside the bundles.
    constexpr int StrangerPlaces = 1 + 4;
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
    for (int i = 0; i < 40; ++i) clients.push_back(SendToHost("GET /large HTTP/1.1\r\n\r\n"));
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));

    host.StopHost();

    EXPECT_EQ(Host().AssetHostStatus, Stopped);
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Ready);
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

    EXPECT_TRUE(peers.Contains("10.0.0.1"));
    EXPECT_FALSE(peers.Contains("10.0.0.2"));
    EXPECT_TRUE(peers.Contains("10.0.0.3"));
    EXPECT_FALSE(peers.Contains("10.0.0.66"));
}

}  // namespace
}  // namespace corvane
