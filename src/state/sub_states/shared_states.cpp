/*
 * Gives the shared sub-states their log texts and maps an AudioGroup value to the matching member
 * of AudioState. Both Group methods read the same table of member pointers, so they cannot
 * disagree. In the texts, the placeholder numbers tie labels to arguments, so a new field needs a
 * label, a number and an argument in the same place. Changed is left out of them.
 */
#include "state/sub_states/shared_states.h"

#include <array>

#include "engine/text/format.h"
#include "state/sub_states/text_forms.h"

namespace corvane {

namespace {

// The numeric value of an AudioGroup is the index, so this order must follow the enum. A swap on
// either side still compiles, but Group would then hand out the settings of another group.
constexpr std::array AudioGroupFields{&AudioState::MasterAudio,     &AudioState::MusicAudio,
                                      &AudioState::VehicleAudio,    &AudioState::UserInteractionAudio,
                                      &AudioState::VoiceLinesAudio, &AudioState::VideoAudio};

}  // namespace

AudioGroupInfo& AudioState::Group(AudioGroup group) {
    // Gives the member itself, so a write through the reference changes the state, but it does not
    // set Changed. The table has six entries, so at() throws for an index of 6 instead of reading
    // past the end.
    return this->*AudioGroupFields.at(static_cast<size_t>(group));
}

const AudioGroupInfo& AudioState::Group(AudioGroup group) const {
    return this->*AudioGroupFields.at(static_cast<size_t>(group));
}

std::string DomainState::ToString() const {
    return Format("ActiveDomainIds: [{0}]", JoinTexts(ActiveDomainIds));
}

std::string AssetHostState::ToString() const {
    return Format("AssetHostStatus: {0}, AssetHostUrl: {1}, SettingsFileName: {2}, VideoAssetUrls: [{3}]",
                  AssetHostStatus, AssetHostUrl, SettingsFileName, JoinTexts(VideoAssetUrls));
}

std::string AudioState::ToString() const {
    // Of three braces in a row, the outer two are an escaped literal brace and the inner one
    // belongs to the placeholder, so the group's own text appears in braces.
    return Format(
        "MasterAudio: {{{0}}}, MusicAudio: {{{1}}}, VehicleAudio: {{{2}}}, UserInteractionAudio: {{{3}}}, "
        "VoiceLinesAudio: {{{4}}}, ActiveBackgroundMusicId: {5}, VideoAudio: {6}",
        MasterAudio, MusicAudio, VehicleAudio, UserInteractionAudio, VoiceLinesAudio, ActiveBackgroundMusicId,
        VideoAudio);
}

std::string VehicleState::ToString() const {
    // Built beforehand to give each component two decimals: (1.5, 0, -2) becomes "(1.50, 0.00,
    // -2.00)".
    const std::string origin = Format("({0:F2}, {1:F2}, {2:F2})", OriginPosition.x, OriginPosition.y, OriginPosition.z);
    return Format(
        "ActiveVehicleId: {0}, \nActiveVehicleModelVariantId: {1}, \nActiveExteriorColorId: {2}, \n"
        "ActiveInteriorColorId: {3}, \nOriginPosition: {4}, \nOriginRotationY: {5}, \nScale: {6}, \n"
        "AutoRotate: {7}, \nAutoRotationTargetAngle: {8}, \nSpawnAnimationType: {9}, \n"
        "InfoBoxesEnabled: {10}\nTabletInfoCanvasType: {11}\nVehicleSpawningState: {12}",
        ActiveVehicleId, ActiveVehicleModelVariantId, ActiveExteriorColorId, ActiveInteriorColorId, origin,
        OriginRotationY, Scale, AutoRotate, AutoRotationTargetAngle, SpawnAnimationType, InfoBoxesEnabled,
        TabletInfoCanvasType, VehicleSpawningState);
}

std::string HeadsetState::ToString() const {
    return Format(
        "GesturesEnabled: {0},\nHandTrackingEnabled: {1},\nSpaceWarpEnabled: {2},\nMeshingEnabled: {3},\n"
        "HeadsetMeshingMode: {4},\nHeadsetTrackingMode: {5}",
        GesturesEnabled, HandTrackingEnabled, SpaceWarpEnabled, MeshingEnabled, MeshingMode, TrackingMode);
}

std::string EnvironmentState::ToString() const {
    // The exposure is rounded to two decimals: 1.001 and 1.004 both print as 1.00, so equal texts
    // do not prove equal states.
    return Format(
        "SkyboxExposure: {0:F2}, SkyboxColorTemperature: {1}, ActiveSkyboxId: {2}, ActiveGroundId: {3}, "
        "ActiveVirtualDisplayId: {4}, VirtualDisplayAngle: {5}, VirtualDisplayDistance: {6}, "
        "VirtualDisplaySizeRatio: {7}, EnvironmentIlluminationType: {8}, IsUpdatingReflectionThumbnails: {9}",
        SkyboxExposure, SkyboxColorTemperature, ActiveSkyboxId, ActiveGroundId, ActiveVirtualDisplayId,
        VirtualDisplayAngle, VirtualDisplayDistance, VirtualDisplaySizeRatio, EnvironmentIlluminationType,
        IsUpdatingReflectionThumbnails);
}

std::string LocalizationState::ToString() const {
    return Format("AvailableLocales: \n{0},\nActiveLocale:\n {1}\n",
                  JoinTexts(AvailableLocales, &VeloraLocale::ToString), ActiveLocale);
}

std::string TriggerState::ToString() const {
    return Format("AvailableHeroTriggers: {0}\nAreClientTriggersVisible: {1}\nAreServerTriggersVisible: {2}",
                  JoinTexts(AvailableHeroTriggers, &TriggerInfo::DisplayName), AreClientTriggersVisible,
                  AreServerTriggersVisible);
}

}  // namespace corvane
