#include "assets/host/asset_host.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include "content/asset_host_constants.h"
#include "core/network/network_constants.h"
#include "engine/io/file_descriptor.h"
#include "platform/http/http.h"
#include "platform_device/test_device.h"
#include "state/show_fixture.h"

namespace corvane {
namespace {

using enum AssetHostStatus;
using AssetHostConstants::HostingPath;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

FileDescriptor SendToHost(const std::string& bytes) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in host{AF_INET, htons(NetworkConstants::AssetHostPort), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&host), sizeof host), 0);
    ::send(socket.Get(), bytes.data(), bytes.size(), 0);
    return socket;
}

std::string Exchange(const std::string& methodAndPath, const std::string& headers = {}) {
    const FileDescriptor socket = SendToHost(methodAndPath + " HTTP/1.1\r\n" + headers + "\r\n");
    std::string answer(4096, '\0');
    answer.resize(std::max<ssize_t>(0, ::recv(socket.Get(), answer.data(), answer.size(), MSG_WAITALL)));
    return answer;
}

class AssetHostTest : public ShowTest {
protected:
    AssetHostTest() {
        device->Network().Address = "127.0.0.5";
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
    EXPECT_THAT(Exchange("HEAD /Videos/intro+film.mp4"),
                testing::AllOf(HasSubstr("Content-Length: 10\r\n"), EndsWith("\r\n\r\n")));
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

TEST_F(AssetHostTest, SilentClientsHoldUpNeitherOthersNorTheEnd) {
    PutFile(HostingPath() / "large", std::string(32 << 20, 'x'));
    Import();
    std::vector<FileDescriptor> clients;
    for (int i = 0; i < 40; ++i) clients.push_back(SendToHost("GET /large HTTP/1.1\r\n\r\n"));
    EXPECT_THAT(Exchange("GET /Videos/intro+film.mp4"), EndsWith("0123456789"));

    host.StopHost();

    EXPECT_EQ(Host().AssetHostStatus, Stopped);
    Import();
    EXPECT_EQ(Host().AssetHostStatus, Ready);
}

}  // namespace
}  // namespace corvane
