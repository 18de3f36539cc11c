// Keeps the operator's volumes, mutes and music across restarts of the tablet.
#pragma once

#include "engine/lifetime/service.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

class AudioMixer;
class IActionMap;
class IContentManager;
class IDomain;

class AudioService final : public Service {
public:
    // The mixer's levels stand in for volumes that were never stored.
    AudioService(IActionMap& actionMap, AudioMixer& audioMixer, IContentManager& contentManager);

private:
    void RestoreVolumes(AudioMixer& audioMixer);
    void RestoreMusic(const IDomain& domain);
    void Store(const AudioState& state);

    IActionMap& actionMap;
    AudioState stored;
    // Until then the state's music is nobody's choice.
    bool isMusicRestored = false;
};

}  // namespace corvane
