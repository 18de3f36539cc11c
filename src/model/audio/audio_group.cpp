#include "model/audio/audio_group.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane {

std::string AudioGroupExtensions::ToAudioGroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master: return "MasterVolume";
        case AudioGroup::Music: return "MusicVolume";
        case AudioGroup::Vehicle: return "VehicleVolume";
        case AudioGroup::UserInteraction: return "UserInteractionVolume";
        case AudioGroup::VoiceLines: return "VoiceLinesVolume";
        case AudioGroup::Video: return "VideoVolume";
    }
    DebugConsole::LogError(LogScope::Multimedia, Format("Unknown audio group type {0}.", group));
    return {};
}

std::string AudioGroupInfo::ToString() const {
    return Format("Volume: {0}, Muted: {1}", Volume, Muted);
}

}  // namespace corvane
