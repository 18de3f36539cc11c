// Floods of the show's own paths: discovery requests as fast as a device on the Wi-Fi sends them, from one address and
// from 2,000, while a headset restarts; requests that name a connected headset from another address; and identified
// connections that hold the tablet's memory with packets whose last piece never comes. The peer's half of each runs in
// the hostile peer's process; the benchmark's half restarts a headset and watches the tablet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostile/show_attacks.h"
#include "support/bench.h"

namespace corvane::Bench {

bool IsFloodAttack(std::string_view attack);
// The peer's half: --peer ATTACK FOLDER COUNT TABLET_ADDRESS ... OWN_ADDRESSES HEADSET_ID...
int RunFloodPeer(const std::vector<std::string>& words);

// A headset restarted several times without a flood, and during floods of 100,000 discovery requests a second from one
// address and from 2,000: each time it is invited within a second of its calm time.
void MeasureDiscoveryFloods(Stage& stage, Report& report, bool isShort);
// 40 identified connections that start packets and never finish them: the tablet holds a bounded share of them.
void MeasureUnfinishedPackets(Stage& stage, Report& report, bool isShort);

}  // namespace corvane::Bench
