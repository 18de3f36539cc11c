#include "platform/http/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/engine_log.h"
#include "platform/http/served_sockets.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Standing = HttpAdmission::Standing;

constexpr char ShowPeer[] = "127.0.0.20";

// With a receive buffer of that size, where given: set before the connection, so that its window starts as small.
FileDescriptor Connect(const std::string& from, int port, int receiveBuffer = 0) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (receiveBuffer) ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in own{AF_INET, 0, {::inet_addr(from.c_str())}};
    const sockaddr_in listener{AF_INET, htons(port), {::inet_addr("127.0.0.1")}};
    EXPECT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&listener), sizeof listener), 0);
    return socket;
}

void Send(const FileDescriptor& socket, std::string_view bytes) {
    ::send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Whether the listener has closed the connection within that time.
bool IsClosedWithin(const FileDescriptor& socket, std::chrono::milliseconds patience) {
    pollfd wait{.fd = socket.Get(), .events = POLLRDHUP};
    return ::poll(&wait, 1, static_cast<int>(patience.count())) == 1;
}

// What the listener answers to a whole request, or "" when it closes the connection instead.
std::string Answer(const FileDescriptor& socket, std::string_view request = "GET /file HTTP/1.1\r\n\r\n") {
    Send(socket, request);
    const timeval patience{.tv_sec = 10};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer(12, '\0');
    answer.resize(std::max<ssize_t>(0, ::recv(socket.Get(), answer.data(), answer.size(), MSG_WAITALL)));
    return answer;
}

std::size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

std::size_t StillOpen(const std::vector<FileDescriptor>& sockets) {
    return std::ranges::count_if(sockets, [](const auto& socket) { return !IsClosedWithin(socket, 0ms); });
}

class HttpListenerTest : public testing::Test {
protected:
    HttpListener Listen(const HttpListenerLimits& limits, HttpListener::Handler handler = {}) {
        if (!handler) handler = [](const HttpListenerRequest&) { return HttpListenerResponse{}; };
        return {"127.0.0.1",
                0,
                std::move(handler),
                {.StandingOf =
                     [](std::string_view address) {
                         if (address.starts_with(RememberedPrefix)) return Standing::Remembered;
                         return address.starts_with(ShowPeerPrefix) ? Standing::ShowPeer : Standing::Stranger;
                     },
                 .OwnAddresses =
                     [this] {
                         const std::scoped_lock lock(mutex);
                         return ownAddresses;
                     },
                 .OnAcceptFailure =
                     [this](std::string_view failure) {
                         const std::scoped_lock lock(mutex);
                         acceptFailures.emplace_back(failure);
                     }},
                limits};
    }

    static constexpr char ShowPeerPrefix[] = "127.0.0.2";
    static constexpr char RememberedPrefix[] = "127.0.0.3";
    std::mutex mutex;
    std::vector<std::string> ownAddresses;
    std::vector<std::string> acceptFailures;
};

// Strangers, and devices that identify themselves, each hold a bounded share per address and all together; this device
// and the remembered headsets are answered whatever both hold.
TEST_F(HttpListenerTest, NeitherStrangersNorHeadsetsFromManyAddressesTakeThePlacesOfOthers) {
    struct Case {
        std::string_view Prefix;
        HttpListenerLimits Limits;
        std::string_view Other;  // Of the other standing, which still finds a place.
    };
    const Case cases[] = {
        {"127.0.3.", {.StrangerPlacesPerAddress = 2, .StrangerPlaces = 5}, "127.0.0.20"},
        {"127.0.0.2", {.ShowPeerPlacesPerAddress = 2, .ShowPeerPlaces = 10}, "127.0.0.31"},
    };
    for (const auto& [prefix, limits, other] : cases) {
        const HttpListener listener = Listen(limits);
        std::vector<FileDescriptor> held;
        for (int address = 1; address <= 4; ++address) {
            for (int place = 0; place < 3; ++place)
                held.push_back(Connect(fmt::format("{}{}", prefix, address), listener.Port()));
        }
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(StillOpen(held), 5) << prefix;
        for (int address = 1; address <= 4; ++address) {
            const auto first = held.begin() + 3 * (address - 1);
            EXPECT_LE(std::count_if(first, first + 3, [](const auto& socket) { return !IsClosedWithin(socket, 0ms); }),
                      2);
        }

        EXPECT_EQ(Answer(Connect(fmt::format("{}9", prefix), listener.Port())), "") << prefix;
        EXPECT_EQ(Answer(Connect(std::string(other), listener.Port())), "HTTP/1.1 200") << prefix;
        EXPECT_EQ(Answer(Connect("127.0.0.1", listener.Port())), "HTTP/1.1 200") << prefix;
        // Once one lets go, another finds its place.
        held.clear();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(Answer(Connect(fmt::format("{}9", prefix), listener.Port())), "HTTP/1.1 200") << prefix;
    }
}

// TCP resends a lost segment after 1, 2 and then 4 s, so a request on a lossy link may take many seconds to arrive.
TEST_F(HttpListenerTest, AStrangersRequestMustArriveWithinSecondsAHeadsetsWithinAMinute) {
    const HttpListener listener = Listen({});
    const FileDescriptor headset = Connect("127.0.0.20", listener.Port());
    const FileDescriptor stranger = Connect("127.0.3.1", listener.Port());
    const FileDescriptor silent = Connect("127.0.3.2", listener.Port());
    for (const auto* socket : {&headset, &stranger}) Send(*socket, "GET /file HTTP/1.1\r\nX-Long: ");
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 10s) {
        std::this_thread::sleep_for(250ms);
        for (const auto* socket : {&headset, &stranger}) Send(*socket, "a");
    }
    EXPECT_TRUE(IsClosedWithin(stranger, 0ms));
    EXPECT_TRUE(IsClosedWithin(silent, 0ms));
    EXPECT_FALSE(IsClosedWithin(headset, 0ms));
    EXPECT_EQ(Answer(headset, "\r\n\r\n"), "HTTP/1.1 200");
}

TEST_F(HttpListenerTest, EveryAddressThatThisDeviceHasIsItsOwn) {
    ownAddresses = {"127.0.0.7"};
    const HttpListener listener = Listen({.StrangerPlacesPerAddress = 1, .StrangerPatience = 300ms});
    const auto held = [&](const std::string& address) {
        std::vector<FileDescriptor> sockets;
        for (int place = 0; place < 3; ++place) sockets.push_back(Connect(address, listener.Port()));
        std::this_thread::sleep_for(500ms);
        return StillOpen(sockets);
    };
    EXPECT_EQ(held("127.0.0.7"), 3);
    EXPECT_EQ(held("127.0.0.8"), 0);
    // An address that the device takes later is its own within a second, and one that it no longer has is not.
    {
        const std::scoped_lock lock(mutex);
        ownAddresses = {"127.0.0.8"};
    }
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(held("127.0.0.8"), 3);
    EXPECT_EQ(held("127.0.0.7"), 0);
}

TEST_F(HttpListenerTest, TheShowsConnectionsBeyondTheirThreadsShareTheStrangers) {
    const HttpListener listener = Listen({.ShowPeerThreads = 2});
    const std::size_t threadsBefore = ThreadCount();
    std::vector<FileDescriptor> clients;
    for (int client = 0; client < 20; ++client)
        clients.push_back(Connect(fmt::format("127.0.0.2{}", client % 10), listener.Port()));
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(ThreadCount(), threadsBefore + 2);
    for (const auto& client : clients) EXPECT_EQ(Answer(client), "HTTP/1.1 200");
}

TEST_F(HttpListenerTest, ConnectionsThatCloseAtOnceCannotFloodTheLog) {
    std::atomic<int> lines = 0;
    const EngineLog::Listener log([&](LogLevel, std::string_view message, std::string_view) {
        if (message.starts_with("HTTP listener:")) ++lines;
    });
    const HttpListener listener = Listen({});
    for (int connection = 0; connection < 300; ++connection) {
        const FileDescriptor closed = Connect(fmt::format("127.0.4.{}", 1 + connection % 50), listener.Port());
        Send(closed, "GET /fi");
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(lines, 0);
    EXPECT_LE(lines, 20);
}

// The library checks its options as it starts, and complains of any that it is given in the wrong order.
TEST_F(HttpListenerTest, AStartWritesNothingIntoTheLog) {
    std::mutex mutex;
    std::vector<std::string> lines;
    const EngineLog::Listener log([&](LogLevel, std::string_view message, std::string_view) {
        const std::scoped_lock lock(mutex);
        if (message.starts_with("HTTP listener:")) lines.emplace_back(message);
    });
    const HttpListener listener = Listen({});
    EXPECT_EQ(Answer(Connect(ShowPeer, listener.Port())), "HTTP/1.1 200");
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(lines, std::vector<std::string>());
}

// A file of that many bytes, which each response sends afresh.
class LargeFile {
public:
    explicit LargeFile(std::int64_t bytes) : bytes(bytes), file(::memfd_create("large", MFD_CLOEXEC)) {
        EXPECT_EQ(::ftruncate(file.Get(), bytes), 0);
    }

    HttpListenerResponse Response() const {
        return {.ContentLength = bytes,
                .File = FileDescriptor(::open(fmt::format("/proc/self/fd/{}", file.Get()).c_str(), O_RDONLY))};
    }

private:
    std::int64_t bytes;
    FileDescriptor file;
};

// Reads this much of what has arrived, if anything has.
void ReadSome(const FileDescriptor& socket, std::size_t bytes) {
    std::string piece(bytes, '\0');
    ::recv(socket.Get(), piece.data(), piece.size(), MSG_DONTWAIT);
}

// Small enough that a client that does not read leaves most of an answer queued at the listener's end.
constexpr int SmallReceiveBuffer = 4096;

TEST_F(HttpListenerTest, AnAnswerThatIsNotReadIsClosedWhileOneReadSlowlyGoesOn) {
    const LargeFile large(64 << 20);
    const HttpListener listener =
        Listen({.IdlePatience = 1s}, [&](const HttpListenerRequest&) { return large.Response(); });
    const FileDescriptor stalled = Connect(ShowPeer, listener.Port(), SmallReceiveBuffer);
    const FileDescriptor slow = Connect(ShowPeer, listener.Port());
    for (const auto* socket : {&stalled, &slow}) Send(*socket, "GET /large HTTP/1.1\r\n\r\n");
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 4s) {
        ReadSome(slow, 64 << 10);
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(IsClosedWithin(stalled, 0ms));
    EXPECT_FALSE(IsClosedWithin(slow, 0ms));
}

// A small answer goes out whole into the system's send buffer at once, and its client may never take it from there.
TEST_F(HttpListenerTest, AnAnswerKeepsItsPlaceUntilItsClientHasIt) {
    const LargeFile small(20 << 10);
    const HttpListener listener = Listen({.StrangerPlacesPerAddress = 2, .IdlePatience = 1s},
                                         [&](const HttpListenerRequest&) { return small.Response(); });
    std::vector<FileDescriptor> unread;
    for (int client = 0; client < 2; ++client) {
        unread.push_back(Connect("127.0.3.1", listener.Port(), SmallReceiveBuffer));
        Send(unread.back(), "GET /small HTTP/1.1\r\n\r\n");
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Answer(Connect("127.0.3.1", listener.Port())), "");
    // A client that reads its answer gives its place back as soon as it has it.
    std::string whole(64 << 10, '\0');
    EXPECT_GT(::recv(unread[0].Get(), whole.data(), whole.size(), MSG_WAITALL), 20 << 10);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Answer(Connect("127.0.3.1", listener.Port())), "HTTP/1.1 200");
    // One that reads nothing for the idle patience loses the rest of it, and its place.
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(IsClosedWithin(unread[1], 0ms));
    const FileDescriptor next = Connect("127.0.3.1", listener.Port());
    EXPECT_EQ(Answer(next), "HTTP/1.1 200");
}

// However many connections do not read what they asked for, what the system holds for them is bounded by their
// places; this device's own connections are given the most, since they send fastest.
TEST_F(HttpListenerTest, ConnectionsThatDoNotReadHoldNoMoreThanTheirSendBuffers) {
    const LargeFile large(64 << 20);
    const HttpListenerLimits limits{.ShowPeerPlacesPerAddress = 4, .StrangerPlacesPerAddress = 4};
    const HttpListener listener = Listen(limits, [&](const HttpListenerRequest&) { return large.Response(); });
    std::vector<FileDescriptor> clients;
    for (const char* address : {"127.0.0.1", "127.0.0.21", "127.0.3.1"}) {
        for (int client = 0; client < 4; ++client) {
            clients.push_back(Connect(address, listener.Port(), SmallReceiveBuffer));
            Send(clients.back(), "GET /large HTTP/1.1\r\n\r\n");
        }
    }
    std::this_thread::sleep_for(1s);
    const std::map<std::string, int> sendBuffers{{"127.0.0.1", limits.OwnSendBufferBytes},
                                                 {"127.0.0.21", limits.ShowPeerSendBufferBytes},
                                                 {"127.0.3.1", limits.StrangerSendBufferBytes}};
    const std::vector<ServedSocket> served = ServedSockets(listener.Port());
    EXPECT_EQ(served.size(), clients.size());
    for (const ServedSocket& socket : served) {
        const int asked = sendBuffers.at(socket.Peer);
        EXPECT_EQ(socket.SendBuffer, 2 * asked) << socket.Peer;
        EXPECT_GT(socket.Queued, 0) << socket.Peer;
        EXPECT_LE(socket.Queued, 2 * asked + (64 << 10)) << socket.Peer;
    }
}

// Once the process has no file left for a connection, the log says so at once, and then only how often.
TEST_F(HttpListenerTest, AFailedAcceptIsToldAtOnceAndThenCounted) {
    std::string failure;
    {
        const HttpListener listener = Listen({});
        failure = fmt::format("Cannot accept a connection on port {}: Too many open files", listener.Port());
        EXPECT_EQ(Answer(Connect(ShowPeer, listener.Port())), "HTTP/1.1 200");
        // The clients' sockets are made before the limit falls, and connect after.
        std::vector<FileDescriptor> waiting;
        for (int client = 0; client < 3; ++client)
            waiting.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        rlimit usual{};
        ::getrlimit(RLIMIT_NOFILE, &usual);
        rlimit none = usual;
        none.rlim_cur = 3;
        ::setrlimit(RLIMIT_NOFILE, &none);
        const sockaddr_in address{AF_INET, htons(listener.Port()), {::inet_addr("127.0.0.1")}};
        for (const auto& socket : waiting)
            EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        std::this_thread::sleep_for(1500ms);
        ::setrlimit(RLIMIT_NOFILE, &usual);
        const std::scoped_lock lock(mutex);
        EXPECT_THAT(acceptFailures, testing::ElementsAre(failure));
    }
    EXPECT_THAT(acceptFailures,
                testing::ElementsAre(failure, testing::MatchesRegex(failure + R"( \([0-9]+ more times\))")));
}

TEST(HttpAdmissionTest, APlaceGoesBackToWhereItWasTaken) {
    HttpAdmission admission(
        {.OwnPlaces = 1, .ShowPeerPlacesPerAddress = 2, .StrangerPlacesPerAddress = 1, .StrangerPlaces = 2});
    constexpr std::uint32_t First = 1, Second = 2, Third = 3;
    EXPECT_TRUE(admission.Take(Standing::Stranger, First));
    EXPECT_TRUE(admission.Take(Standing::Stranger, Second));
    EXPECT_FALSE(admission.Take(Standing::Stranger, Third));
    // The first has become a headset of the show meanwhile: it may hold as many as a headset.
    EXPECT_TRUE(admission.Take(Standing::ShowPeer, First));
    EXPECT_TRUE(admission.Take(Standing::ShowPeer, First));
    EXPECT_FALSE(admission.Take(Standing::ShowPeer, First));
    // Whatever the others hold, this device has its own.
    EXPECT_TRUE(admission.Take(Standing::Own, Third));
    EXPECT_FALSE(admission.Take(Standing::Own, First));
    // What it took as a stranger frees a stranger's place.
    admission.Give(Standing::Stranger, First);
    EXPECT_TRUE(admission.Take(Standing::Stranger, Third));
    EXPECT_FALSE(admission.Take(Standing::Stranger, First));
}

// Anyone may identify themselves; only the operator flags a headset, and so has it remembered.
TEST(HttpAdmissionTest, RememberedHeadsetsAlwaysFindHalfOfTheShowsPlaces) {
    HttpAdmission admission({.ShowPeerPlacesPerAddress = 2, .ShowPeerPlaces = 8});
    for (std::uint32_t address = 1; address <= 3; ++address) {
        for (int place = 0; place < 2; ++place) EXPECT_EQ(admission.Take(Standing::ShowPeer, address), address <= 2);
    }
    for (std::uint32_t address = 11; address <= 12; ++address) {
        for (int place = 0; place < 3; ++place) EXPECT_EQ(admission.Take(Standing::Remembered, address), place < 2);
    }
    // All the show's places are held now, by either.
    EXPECT_FALSE(admission.Take(Standing::Remembered, 13));
    admission.Give(Standing::ShowPeer, 1);
    EXPECT_TRUE(admission.Take(Standing::Remembered, 13));
}

// Strangers give way first, down to one address's worth, then the headsets; this device's own places go last.
TEST(HttpAdmissionTest, PlacesFitTheFilesThatTheProcessMayOpen) {
    const HttpListenerLimits usual;
    struct Case {
        long Files;
        int Own, ShowPeers, Strangers;
    };
    const Case cases[] = {
        {20'000, 64, 1024, 512},
        {2 * (64 + 1024 + 100), 64, 1024, 100},
        {2 * (64 + 300), 64, 284, 16},
        {2 * 70, 64, 5, 1},
        {2 * 40, 40, 0, 0},
        {-5, 0, 0, 0},
    };
    for (const auto& [files, own, showPeers, strangers] : cases) {
        const HttpListenerLimits fitted = usual.FittedTo(files);
        EXPECT_EQ(fitted.OwnPlaces, own) << files;
        EXPECT_EQ(fitted.ShowPeerPlaces, showPeers) << files;
        EXPECT_EQ(fitted.StrangerPlaces, strangers) << files;
        EXPECT_EQ(fitted.ShowPeerPlacesPerAddress, usual.ShowPeerPlacesPerAddress) << files;
    }
    // What the usual places may hold in send buffers, together.
    EXPECT_LE(usual.SendBufferBound(), 256 << 20);
}

}  // namespace
}  // namespace corvane
