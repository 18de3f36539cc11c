// Keeps outside text on one line of a log: a line break is written as \n, and other control characters as escapes.
// Log messages carry text from headsets and from the network, and none of it may start a line that passes for an entry
// of its own, in a file or on the console.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

std::string PrintableLine(std::string_view text);

}  // namespace corvane
