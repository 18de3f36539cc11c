// The eight sub-states that the tablet owns and sends to every headset. Each carries its own name, which names its
// update message too.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/math.h"
#include "model/audio/audio_group.h"
#include "model/content/content_status.h"
#include "model/environment/environment_records.h"
#include "model/headset/headset_modes.h"
#include "model/localization/locale.h"
#include "model/nullable_string.h"
#include "model/triggers/trigger_list.h"
#include "model/vehicle/vehicle_presentation.h"
#include "state/sub_states/sub_state.h"

namespace corvane {

// Holds the ids of the active domains, as a list because several can be active together. Like its
// siblings, it inherits Changed but leaves it out of Fields.
struct DomainState : SubState {
    // A constant of the type, so code that knows only the type can read it without an instance.
    static constexpr std::string_view Name = "DomainState";

    std::vector<std::string> ActiveDomainIds;

    // Taking self as auto& lets one function serve both directions: a const state gives a tuple of
    // const references, a mutable one gives references that can be assigned through. The tuple
    // holds no copies, so it must not outlive the state.
    static auto Fields(auto& self) { return std::tie(self.ActiveDomainIds); }
    std::string ToString() const;
};

struct AssetHostState : SubState {
    static constexpr std::string_view Name = "AssetHostState";

    // The type is qualified because the member has the same name. Without the prefix, the name
    // would change its meaning within the struct, which the language does not allow. The same
    // holds for the other members written this way.
    corvane::AssetHostStatus AssetHostStatus = AssetHostStatus::Stopped;
    std::string AssetHostUrl;
    std::string SettingsFileName;
    std::vector<std::string> VideoAssetUrls;

    // A field missing from this list stays invisible to code that goes through Fields, so a new
    // member has to be added here as well as to ToString.
    static auto Fields(auto& self) {
        return std::tie(self.AssetHostStatus, self.AssetHostUrl, self.SettingsFileName, self.VideoAssetUrls);
    }
    std::string ToString() const;
};

// The settings of each audio group, reachable by member name or through Group. A further group
// needs a member, an entry in the table behind Group, and a place in Fields and ToString.
struct AudioState : SubState {
    static constexpr std::string_view Name = "AudioState";

    AudioGroupInfo MasterAudio;
    AudioGroupInfo MusicAudio;
    AudioGroupInfo VehicleAudio;
    AudioGroupInfo UserInteractionAudio;
    AudioGroupInfo VoiceLinesAudio;
    AudioGroupInfo VideoAudio;
    NullableString ActiveBackgroundMusicId;

    // Throws std::out_of_range for a group that does not exist.
    AudioGroupInfo& Group(AudioGroup group);
    // For readers that hold a const state, such as the one Store::State() returns.
    const AudioGroupInfo& Group(AudioGroup group) const;

    static auto Fields(auto& self) {
        return std::tie(self.MasterAudio, self.MusicAudio, self.VehicleAudio, self.UserInteractionAudio,
                        self.VoiceLinesAudio, self.VideoAudio, self.ActiveBackgroundMusicId);
    }
    std::string ToString() const;
};

// Which vehicle is shown, in which configuration, and how it is placed and animated. Its ids can
// be absent as well as empty, and the two are not the same.
struct VehicleState : SubState {
    static constexpr std::string_view Name = "VehicleState";

    NullableString ActiveVehicleId;
    NullableString ActiveVehicleModelVariantId;  // Empty, not absent, after a change of vehicle.
    NullableString ActiveExteriorColorId;
    NullableString ActiveInteriorColorId;
    Vector3 OriginPosition{0};
    float OriginRotationY = 0;
    // A whole number, so a scale of 12.5 percent cannot be held.
    int Scale = 0;  // Percent.
    bool AutoRotate = false;
    float AutoRotationTargetAngle = 0;
    corvane::SpawnAnimationType SpawnAnimationType = SpawnAnimationType::None;
    bool InfoBoxesEnabled = false;
    VehicleInfoCanvasType TabletInfoCanvasType = VehicleInfoCanvasType::Full;
    SpawnableAnimationState VehicleSpawningState = SpawnableAnimationState::Despawned;

    // The tuple is read by position, and the first four entries share one type. Exchanging two of
    // them would still compile, yet put one id in the place of another.
    static auto Fields(auto& self) {
        return std::tie(self.ActiveVehicleId, self.ActiveVehicleModelVariantId, self.ActiveExteriorColorId,
                        self.ActiveInteriorColorId, self.OriginPosition, self.OriginRotationY, self.Scale,
                        self.AutoRotate, self.AutoRotationTargetAngle, self.SpawnAnimationType, self.InfoBoxesEnabled,
                        self.TabletInfoCanvasType, self.VehicleSpawningState);
    }
    std::string ToString() const;
};

// Switches and modes for the headset's own features. Space warp is the one switch that starts on.
struct HeadsetState : SubState {
    static constexpr std::string_view Name = "HeadsetState";

    bool GesturesEnabled = false;
    bool HandTrackingEnabled = false;
    bool SpaceWarpEnabled = true;
    bool MeshingEnabled = false;
    HeadsetTrackingMode TrackingMode = HeadsetTrackingMode::Basic;
    HeadsetMeshingMode MeshingMode = HeadsetMeshingMode::Low;

    // The four switches stand side by side with the same type, so the compiler would not notice if
    // two were exchanged.
    static auto Fields(auto& self) {
        return std::tie(self.GesturesEnabled, self.HandTrackingEnabled, self.SpaceWarpEnabled, self.MeshingEnabled,
                        self.TrackingMode, self.MeshingMode);
    }
    std::string ToString() const;
};

struct EnvironmentState : SubState {
    static constexpr std::string_view Name = "EnvironmentState";

    float SkyboxExposure = 0;
    int SkyboxColorTemperature = 0;  // Kelvin.
    NullableString ActiveSkyboxId;
    NullableString ActiveGroundId;
    NullableString ActiveVirtualDisplayId;
    float VirtualDisplayAngle = 0;
    float VirtualDisplayDistance = 0;
    float VirtualDisplaySizeRatio = 0;
    corvane::EnvironmentIlluminationType EnvironmentIlluminationType = EnvironmentIlluminationType::Dark;
    bool IsUpdatingReflectionThumbnails = false;

    static auto Fields(auto& self) {
        return std::tie(self.SkyboxExposure, self.SkyboxColorTemperature, self.ActiveSkyboxId, self.ActiveGroundId,
                        self.ActiveVirtualDisplayId, self.VirtualDisplayAngle, self.VirtualDisplayDistance,
                        self.VirtualDisplaySizeRatio, self.EnvironmentIlluminationType,
                        self.IsUpdatingReflectionThumbnails);
    }
    std::string ToString() const;
};

// The locales on offer and the one in use. The active locale is a full record of its own, not an
// index, so changing the list does not change it.
struct LocalizationState : SubState {
    static constexpr std::string_view Name = "LocalizationState";

    std::vector<VeloraLocale> AvailableLocales;
    // Starts as the explicit empty locale, so there is a value to read before one has been chosen.
    VeloraLocale ActiveLocale = VeloraLocale::Empty();

    static auto Fields(auto& self) { return std::tie(self.AvailableLocales, self.ActiveLocale); }
    std::string ToString() const;
};

// The hero triggers on offer, and whether client and server triggers are shown. The two switches
// are independent and both start off.
struct TriggerState : SubState {
    static constexpr std::string_view Name = "TriggerState";

    TriggerList AvailableHeroTriggers;
    bool AreClientTriggersVisible = false;
    bool AreServerTriggersVisible = false;

    static auto Fields(auto& self) {
        // The tuple takes the entries inside the list, not the TriggerList around them. It keeps a
        // reference to what Entries() returns, so that has to be the stored sequence and not a
        // temporary.
        return std::tie(self.AvailableHeroTriggers.Entries(), self.AreClientTriggersVisible,
                        self.AreServerTriggersVisible);
    }
    std::string ToString() const;
};

}  // namespace corvane
