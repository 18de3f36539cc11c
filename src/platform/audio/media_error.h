// A sound or a video could not be read, decoded, encoded or sent.
#pragma once

#include <stdexcept>

namespace corvane {

class MediaError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace corvane
