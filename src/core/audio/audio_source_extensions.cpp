/*
 * Finds the group in the registered mixer and assigns it only if the match is unique.
 */
#include "core/audio/audio_source_extensions.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "platform/audio/audio_source.h"

namespace corvane {

void AudioSourceExtensions::SetGlobalAudioMixerGroup(AudioSource& source, std::string_view groupPath) {
    // A source whose group name occurs in the path keeps its group: "Music" with "Master/Music"
    // needs neither a search nor a warning.
    if (source.OutputGroup && groupPath.find(source.OutputGroup->Name()) != std::string_view::npos) return;
    auto* mixer = ServiceLocator::TryGet<AudioMixer>();
    if (!mixer) return;
    if (const auto groups = mixer->FindMatchingGroups(groupPath); groups.size() == 1) {
        source.OutputGroup = *groups.front();
    } else {
        DebugConsole::LogWarning(LogScope::Multimedia, "No matching audio mixer group not found!");
    }
}

}  // namespace corvane
