/*
 * Restores the environment from the preferences whenever a content domain arrives, and writes it
 * back whenever the environment state changes. Skybox, light and display placement depend on the
 * content domain and are requested together in OnDomainChanged. Ground and display depend on the
 * domain of the active vehicle instead, so OnActiveVehicleChanged handles them separately. The two
 * paths meet in currentVehicleDomainId, which tells Store whether ground and display are worth
 * saving.
 */
#include "services/environment/environment_service.h"

#include "content/domains/domain_collection.h"
#include "content/domains/i_content_manager.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/environment/environment_constants.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;

// Before the operator has turned the display; the debug view's reset turns it to the shared default instead.
constexpr float FirstVirtualDisplayAngle = 180;

// Tries the stored skybox, then the domain's default, and gives an empty id if the domain has
// neither. Callers therefore need not handle a null skybox.
std::string ChooseSkybox(const IDomain& domain) {
    const auto* skybox = domain.GetSkyboxById(Tessel::GetString(Keys::ActiveSkyboxId, ""));
    if (!skybox) skybox = domain.GetSkyboxById(domain.DefaultSkyboxId());
    return skybox ? skybox->SkyboxId : "";
}

// The live id, or else the stored one, if it is on offer.
template <class Info>
std::string KeepIfOffered(const NullableString& live, const PreferenceKey& stored, const SharedList<Info>& offered,
                          std::string Info::* id) {
    // There is just one candidate, and an empty live id counts as none. With "a" live and "b"
    // stored, only "a" is looked up: if it is not offered the result is empty, even when "b" is on
    // the list.
    const auto candidate = live && !live->empty() ? *live : Tessel::GetString(stored, "");
    return std::ranges::count(offered, candidate, id) > 0 ? candidate : "";
}

}  // namespace

EnvironmentService::EnvironmentService(IActionMap& actionMap, IContentManager& contentManager)
    : actionMap(actionMap), contentManager(contentManager) {
    contentManager.DomainSubject().DistinctUntilChanged().Subscribe(Lifetime(), [this](const auto& domain) {
        // The empty collection marks that no content is there yet; restoring from it would find no
        // skybox and request an empty one.
        if (domain != DomainCollection::Empty()) OnDomainChanged(*domain);
    });
    Observe(&VeloraState::EnvironmentState).Subscribe(Lifetime(), [this](const EnvironmentState& state) {
        Store(state);
    });
}

void EnvironmentService::OnDomainChanged(const IDomain& domain) {
    // This is a copy of the whole state, because RequestEnvironmentSetAll takes all fields at
    // once. Whatever is not overwritten below, such as the ground and the virtual display, goes
    // back in with its live value.
    auto state = OrinRedux::State().EnvironmentState;
    state.EnvironmentIlluminationType =
        Tessel::GetEnum(Keys::EnvironmentIlluminationType, EnvironmentConstants::DefaultEnvironmentIlluminationType);
    state.SkyboxExposure = Tessel::GetFloat(Keys::SkyboxExposure, EnvironmentConstants::DefaultSkyboxExposure);
    state.SkyboxColorTemperature =
        Tessel::GetInt(Keys::SkyboxColorTemperature, EnvironmentConstants::DefaultSkyboxColorTemperature);
    state.ActiveSkyboxId = ChooseSkybox(domain);
    state.VirtualDisplayAngle = Tessel::GetFloat(Keys::VirtualDisplayAngle, FirstVirtualDisplayAngle);
    state.VirtualDisplayDistance =
        Tessel::GetFloat(Keys::VirtualDisplayDistance, EnvironmentConstants::DefaultVirtualDisplayDistance);
    state.VirtualDisplaySizeRatio =
        Tessel::GetFloat(Keys::VirtualDisplaySizeRatio, EnvironmentConstants::DefaultVirtualDisplaySizeRatio);
    state.IsUpdatingReflectionThumbnails = false;
    actionMap.RequestEnvironmentSetAll(state);

    // Anew, since the same vehicle may now belong to another domain.
    activeVehicle.Dispose();
    // Subscribing comes after the request above, so the vehicle's ground and display are chosen on
    // top of the restored environment. The old subscription is dropped first, which leaves one
    // observer however often the domain changes.
    activeVehicle = Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId)
                        .Subscribe(Lifetime(), [this](const NullableString& id) { OnActiveVehicleChanged(id); });
}

void EnvironmentService::OnActiveVehicleChanged(const NullableString& vehicleId) {
    const std::string domainId = contentManager.GetVehicleDomainId(vehicleId);
    // Changing between two vehicles of one domain ends here and leaves ground and display alone.
    // The new domain is recorded before the requests below, so that a Store they set off already
    // judges by it: on a change to no vehicle, the cleared ids do not overwrite the stored ones.
    if (std::exchange(currentVehicleDomainId, domainId) == domainId) return;

    const auto& live = OrinRedux::State().EnvironmentState;
    // Ground and display are checked independently, so one can survive a change of domain while
    // the other is cleared.
    actionMap.RequestSetActiveGround(KeepIfOffered(live.ActiveGroundId, Keys::ActiveGroundId,
                                                   contentManager.GetGroundsByDomain(domainId), &GroundInfo::GroundId));
    actionMap.RequestSetActiveVirtualDisplay(KeepIfOffered(live.ActiveVirtualDisplayId, Keys::ActiveVirtualDisplayId,
                                                           contentManager.GetVirtualDisplaysByDomain(domainId),
                                                           &VirtualDisplayInfo::VirtualDisplayId));
}

void EnvironmentService::Store(const EnvironmentState& state) const {
    // A change of vehicle changes several of these at once.
    Tessel::SaveTogether([&] {
        // These seven are written whether or not there is a vehicle. The return further down
        // leaves only this lambda, so they are still saved when ground and display are skipped.
        Tessel::SetEnum(Keys::EnvironmentIlluminationType, state.EnvironmentIlluminationType);
        Tessel::SetFloat(Keys::SkyboxExposure, state.SkyboxExposure);
        Tessel::SetInt(Keys::SkyboxColorTemperature, state.SkyboxColorTemperature);
        Tessel::SetString(Keys::ActiveSkyboxId, state.ActiveSkyboxId.value_or(""));
        Tessel::SetFloat(Keys::VirtualDisplayAngle, state.VirtualDisplayAngle);
        Tessel::SetFloat(Keys::VirtualDisplayDistance, state.VirtualDisplayDistance);
        Tessel::SetFloat(Keys::VirtualDisplaySizeRatio, state.VirtualDisplaySizeRatio);
        // Without a vehicle there is no ground and no display, which is not the operator's choice.
        if (IsNullOrEmpty(currentVehicleDomainId)) return;
        Tessel::SetString(Keys::ActiveGroundId, state.ActiveGroundId.value_or(""));
        Tessel::SetString(Keys::ActiveVirtualDisplayId, state.ActiveVirtualDisplayId.value_or(""));
    });
}

}  // namespace corvane
