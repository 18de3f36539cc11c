#include "soak/devices.h"

#include <malloc.h>

#include <random>

#include "apps/control/control_scene.h"
#include "apps/headset/headset_scene.h"
#include "content/domains/i_content_manager.h"
#include "model/triggers/i_trigger_service.h"
#include "net/server/state_sharing_proxy.h"
#include "net/wire/message_codec.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "state/network/client_contracts.h"
#include "state/orin_redux.h"

namespace corvane::Bench {
namespace {

using ServiceLocator::Get;

std::size_t HashOfSharedState() {
    const auto bytes = EncodeMessage(SharedStateOf(OrinRedux::State()));
    return std::hash<std::string>()(std::string(bytes.begin(), bytes.end()));
}

void TrimWhenAsked(Probe& probe) {
    if (const int wanted = probe.WantedTrims; wanted != probe.Trims) {
        malloc_trim(0);
        probe.Trims = wanted;
    }
}

class Operator final {
public:
    explicit Operator(unsigned seed) : random(seed) {}

    void Act() {
        auto& actions = Get<IActionMap>();
        const auto& state = OrinRedux::State();
        const auto domain = Get<IContentManager>().DomainSettings();
        const auto* vehicle = domain->GetVehicleSettings(state.VehicleState.ActiveVehicleId);
        if (!vehicle) return;

        const std::vector<std::function<void()>> choices{
            [&] { actions.RequestSetActiveVehicle(AnyOf(domain->AvailableVehicles())->VehicleId); },
            [&] {
                actions.RequestSetActiveVehicleModelVariant(
                    AnyOf(vehicle->AvailableModelVariants).VehicleModelVariantId);
            },
            [&] { actions.RequestSetVehicleExteriorColor(AnyOf(vehicle->VehicleExteriorMaterials).ColorId); },
            [&] { actions.RequestSetVehicleOriginRotationY(static_cast<float>(Below(360))); },
            [&] { actions.RequestSetVehicleAutoRotation(Below(2) == 0); },
            [&] { actions.RequestSetEnvironmentIlluminationType(AnyOf(domain->EnvironmentIlluminations())->Type); },
            [&] { actions.RequestSetActiveSkybox(AnyOf(domain->Skyboxes())->SkyboxId); },
            [&] { actions.RequestSetActiveGround(AnyOf(domain->Grounds())->GroundId); },
            [&] { actions.RequestSetActiveVirtualDisplay(AnyOf(domain->VirtualDisplays())->VirtualDisplayId); },
            [&] { actions.RequestSetActiveBackgroundMusicId(AnyOf(domain->BackgroundMusicInfos()).BackgroundMusicId); },
            [&] { actions.RequestSetVolume(AudioGroup::Master, static_cast<int>(Below(101))); },
            [&] { actions.RequestSetLocale(AnyOf(state.LocalizationState.AvailableLocales)); },
            [&] { Get<ITriggerService>().CallTrigger(AnyOf(vehicle->AvailableTriggers).Id); },
            [&] { Get<ITriggerService>().CallTrigger(AnyOf(vehicle->AvailableTriggers).Id); },
        };
        AnyOf(choices)();
    }

private:
    std::size_t Below(std::size_t limit) { return random() % std::max<std::size_t>(limit, 1); }

    template <class T>
    const T& AnyOf(const std::vector<T>& list) {
        return list.at(Below(list.size()));
    }

    std::mt19937 random;
};

}  // namespace

int PlayTablet(const std::filesystem::path& device, unsigned seed) {
    auto& probe = Probe::Of(device);
    Operator person(seed);
    return RunDevice(device, BuildControlScene, [&] {
        // The frame's changes have been published, and so stored, by now.
        probe.Scale = OrinRedux::State().VehicleState.Scale;
        probe.StateHash = HashOfSharedState();
        if (const int scale = probe.WantedScale.exchange(0)) Get<IActionMap>().RequestSetVehicleScale(scale);
        if (!probe.IsOperatorResting && Clock::FrameCount() % 15 == 0) person.Act();
        TrimWhenAsked(probe);
    });
}

int PlayHeadset(const std::filesystem::path& device) {
    auto& probe = Probe::Of(device);
    return RunDevice(device, BuildHeadsetScene, [&] {
        const bool isConnected = Get<INetworkClient>().ClientState().ConnectionState == ConnectionStatus::Connected;
        probe.StateHash = isConnected ? HashOfSharedState() : 0;
        TrimWhenAsked(probe);
    });
}

}  // namespace corvane::Bench
