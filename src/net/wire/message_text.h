// How messages appear in the log.
#pragma once

#include <string>
#include <string_view>

#include "net/wire/message_codec.h"

namespace corvane {

std::string_view MessageName(const AnyMsg& message);

// The message's fields or, for one that has no text of its own, its name.
std::string MessageText(const AnyMsg& message);

}  // namespace corvane
