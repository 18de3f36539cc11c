// A sound, as the bytes of the audio file that was authored. Whoever plays it decodes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace corvane {

class AudioClip final : public Asset {
public:
    AudioClip(std::string encoded, std::string name) : Asset(std::move(name)), encoded(std::move(encoded)) {}

    std::string_view Encoded() const { return encoded; }

private:
    std::string encoded;
};

}  // namespace corvane
