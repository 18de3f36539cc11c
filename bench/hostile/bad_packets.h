// Packets of the show protocol that no peer should take as they are: for every message id and some that do not
// exist, bodies cut short or with bytes left over, lengths that lie, numbers and enumerations out of range, texts that
// hold a line of their own, and random bytes.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "net/wire/wire_format.h"

namespace corvane::Bench {

// Reports name `clientId`, or an id of their own. A text may carry `forgedLine` as a line of its own.
std::vector<WireBytes> BadPackets(const std::string& clientId, const std::string& forgedLine, std::mt19937& random);

}  // namespace corvane::Bench
