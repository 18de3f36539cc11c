#include "platform/http/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/engine_log.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Standing = HttpAdmission::Standing;

constexpr char ShowPeer[] = "127.0.0.20";

FileDescriptor Connect(const std::string& from, int port) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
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
std::string Answer(const FileDescriptor& socket) {
    Send(socket, "GET /file HTTP/1.1\r\n\r\n");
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

class HttpListenerTest : public testing::Test {
protected:
    HttpListener Listen(const HttpListenerLimits& limits) {
        return {"127.0.0.1", 0, [](const HttpListenerRequest&) { return HttpListenerResponse{}; },
                [](std::string_view address) { return address == ShowPeer; }, limits};
    }
};

TEST_F(HttpListenerTest, StrangersFromManyAddressesNeverTakeThePlacesOfTheShow) {
    const HttpListener listener = Listen({.PlacesPerAddress = 4, .StrangerPlacesPerAddress = 2, .StrangerPlaces = 5});
    std::vector<FileDescriptor> strangers;
    for (int address = 1; address <= 4; ++address) {
        for (int place = 0; place < 3; ++place)
            strangers.push_back(Connect(fmt::format("127.0.3.{}", address), listener.Port()));
    }
    std::this_thread::sleep_for(300ms);
    const auto held = std::ranges::count_if(strangers, [](const auto& socket) { return !IsClosedWithin(socket, 0ms); });
    EXPECT_EQ(held, 5);
    for (int address = 1; address <= 4; ++address) {
        const auto first = strangers.begin() + 3 * (address - 1);
        EXPECT_LE(std::count_if(first, first + 3, [](const auto& socket) { return !IsClosedWithin(socket, 0ms); }), 2);
    }

    EXPECT_EQ(Answer(Connect("127.0.3.9", listener.Port())), "");
    EXPECT_EQ(Answer(Connect(ShowPeer, listener.Port())), "HTTP/1.1 200");
    EXPECT_EQ(Answer(Connect("127.0.0.1", listener.Port())), "HTTP/1.1 200");
    // Once a stranger lets go, another finds its place.
    strangers.clear();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Answer(Connect("127.0.3.9", listener.Port())), "HTTP/1.1 200");
}

TEST_F(HttpListenerTest, ARequestMustArriveWholeInTimeHoweverItTrickles) {
    const HttpListener listener = Listen({.RequestPatience = 1s});
    const FileDescriptor trickling = Connect(ShowPeer, listener.Port());
    const FileDescriptor silent = Connect("127.0.0.1", listener.Port());
    const FileDescriptor late = Connect(ShowPeer, listener.Port());
    Send(trickling, "GET /file HTTP/1.1\r\nX-Long: ");
    for (int byte = 0; byte < 6; ++byte) {
        std::this_thread::sleep_for(100ms);
        Send(trickling, "a");
    }
    EXPECT_EQ(Answer(late), "HTTP/1.1 200");
    EXPECT_TRUE(IsClosedWithin(trickling, 1500ms));
    EXPECT_TRUE(IsClosedWithin(silent, 500ms));
}

TEST_F(HttpListenerTest, TheShowsConnectionsBeyondTheirThreadsShareTheStrangers) {
    const HttpListener listener = Listen({.ConnectionThreads = 2});
    const std::size_t threadsBefore = ThreadCount();
    std::vector<FileDescriptor> clients;
    for (int client = 0; client < 20; ++client) clients.push_back(Connect(ShowPeer, listener.Port()));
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

TEST(HttpAdmissionTest, APlaceGoesBackToWhereItWasTaken) {
    HttpAdmission admission({.PlacesPerAddress = 3, .StrangerPlacesPerAddress = 1, .StrangerPlaces = 2});
    constexpr std::uint32_t First = 1, Second = 2, Third = 3;
    EXPECT_TRUE(admission.Take(Standing::Stranger, First));
    EXPECT_TRUE(admission.Take(Standing::Stranger, Second));
    EXPECT_FALSE(admission.Take(Standing::Stranger, Third));
    // The first has become a headset of the show meanwhile: it may hold more, up to the ceiling.
    EXPECT_TRUE(admission.Take(Standing::ShowPeer, First));
    EXPECT_TRUE(admission.Take(Standing::ShowPeer, First));
    EXPECT_FALSE(admission.Take(Standing::Own, First));
    // What it took as a stranger frees a stranger's place.
    admission.Give(Standing::Stranger, First);
    EXPECT_TRUE(admission.Take(Standing::Stranger, Third));
    EXPECT_FALSE(admission.Take(Standing::Stranger, First));
}

}  // namespace
}  // namespace corvane
