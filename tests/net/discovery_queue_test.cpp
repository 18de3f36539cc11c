/*
 * Checks which discovery datagrams a queue accepts, the order in which it gives them out, and what
 * it reports about those it refused. Limits on number, bytes and share per address are set small
 * enough to be reached by hand.
 */
#include "net/discovery/discovery_queue.h"

#include <gmock/gmock.h>

#include "engine/text/format.h"

namespace corvane {
namespace {

Datagram From(const std::string& address, std::size_t bytes = 100) {
    return {{address, 40000}, std::vector<std::uint8_t>(bytes, 1)};
}

std::vector<std::string> TakeAll(DiscoveryQueue& queue) {
    std::vector<std::string> senders;
    while (auto datagram = queue.Take()) senders.push_back(datagram->Sender.Address);
    return senders;
}

TEST(DiscoveryQueue, TakesTheShowsHeadsetsFirstAndGivesEachAddressItsShare) {
    DiscoveryQueue queue({.MaxWaiting = 4, .MaxWaitingPreferred = 2, .MaxWaitingPerAddress = 2});
    queue.SetPreferredAddresses({"10.0.0.11", "10.0.0.12"});
    // Two of the three fill this address's share; the third is refused and counted.
    for (int count = 0; count < 3; ++count) queue.Push(From("10.0.0.66"));
    EXPECT_TRUE(queue.Push(From("10.0.0.11")));
    EXPECT_TRUE(queue.Push(From("10.0.0.67")));
    EXPECT_TRUE(queue.Push(From("10.0.0.11")));
    // The two places for preferred addresses are taken, and the datagram does not move over to the
    // ordinary ones.
    EXPECT_FALSE(queue.Push(From("10.0.0.12"))) << "a forged flood from one headset's address holds its room";
    // This is the fourth ordinary datagram. Preferred ones do not count towards that limit, so six
    // wait in all.
    EXPECT_TRUE(queue.Push(From("10.0.0.68")));
    EXPECT_FALSE(queue.Push(From("10.0.0.69")));
    EXPECT_THAT(TakeAll(queue),
                testing::ElementsAre("10.0.0.11", "10.0.0.11", "10.0.0.66", "10.0.0.66", "10.0.0.67", "10.0.0.68"));

    const DiscoveryQueue::LeftUnread left = queue.TakeLeftUnread();
    // One each from the addresses ending in 66, 12 and 69.
    EXPECT_EQ(left.Count, 3U);
    EXPECT_EQ(left.MostFrom, "10.0.0.12");
    EXPECT_EQ(left.MostCount, 1U);
    // Reading the report also resets it.
    EXPECT_EQ(queue.TakeLeftUnread().Count, 0U);

    // Taken, each address has its share again; and an address no longer preferred waits with the others.
    queue.SetPreferredAddresses({});
    EXPECT_TRUE(queue.Push(From("10.0.0.66")));
    EXPECT_TRUE(queue.Push(From("10.0.0.11")));
    EXPECT_THAT(TakeAll(queue), testing::ElementsAre("10.0.0.66", "10.0.0.11"));
}

TEST(DiscoveryQueue, BoundsTheBytesThatWaitAndTheAddressesItCounts) {
    DiscoveryQueue queue({.MaxWaitingBytes = 1000, .MaxCountedAddresses = 2});
    EXPECT_TRUE(queue.Push(From("10.0.0.66", 900)));
    // 900 and 101 bytes would make 1001, one too many; the 100 that follow reach the limit of 1000
    // exactly and are accepted.
    EXPECT_FALSE(queue.Push(From("10.0.0.67", 101)));
    EXPECT_TRUE(queue.Push(From("10.0.0.67", 100)));
    for (int number = 0; number < 5; ++number) queue.Push(From(Format("10.0.1.{0}", number), 200));
    // A second refusal for this address. The two counted places went to the first addresses
    // refused, so its own count is not kept, while the sum reaches 1 + 5 + 1 = 7.
    queue.Push(From("10.0.1.4", 200));
    const DiscoveryQueue::LeftUnread left = queue.TakeLeftUnread();
    EXPECT_EQ(left.Count, 7U);
    EXPECT_EQ(left.MostCount, 1U) << "beyond the counted addresses only the sum grows";
    EXPECT_EQ(TakeAll(queue).size(), 2U);
}

}  // namespace
}  // namespace corvane
