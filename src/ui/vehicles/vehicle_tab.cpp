/*
 * Fills the vehicle picker from two sources. A change of domain regroups the available vehicles
 * and replaces the whole list, while a change of the active vehicle rebuilds only the variant
 * cards. The logo is shared by both: the domain chooses its picture, and the lack of variants
 * makes it visible.
 */
#include "ui/vehicles/vehicle_tab.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "model/settings/interface_settings.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// Brands come in the order of their first vehicle, and vehicles keep their order within a brand
// even if others stand between them. The groups are new and closed at each call, so a change of
// domain forgets which were open.
std::vector<std::shared_ptr<VehiclesData>> GroupByBrand(const SharedList<VehicleSettings>& vehicles) {
    std::vector<std::shared_ptr<VehiclesData>> groups;
    for (const auto& vehicle : vehicles) {
        auto group = std::ranges::find(groups, vehicle->Brand, &VehiclesData::BrandName);
        // Inserting can move the vector's storage, so the iterator is replaced by the one that
        // insert returns.
        if (group == groups.end()) group = groups.insert(group, std::make_shared<VehiclesData>(vehicle->Brand));
        (*group)->VehicleSettings.push_back(vehicle);
    }
    return groups;
}

}  // namespace

void VehicleTab::Initialize() {
    ServiceLocator::Get<IContentManager>().DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const DomainView& domain) { OnDomainChanged(*domain); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& vehicleId) { OnActiveVehicleChanged(vehicleId); });
}

void VehicleTab::OnDomainChanged(const IDomain& domain) {
    logo.SetSprite(ServiceLocator::Get<UISettings>().GetAppData(domain.IsDomainPlus()).VehicleItemLogo);
    const auto vehicles = ServiceLocator::Get<IContentManager>().GetSortedAvailableVehicles();
    isEmpty.Set(vehicles.empty());
    vehicleScrollView.SetVehiclesData(GroupByBrand(vehicles), vehicleToggleGroup);
}

void VehicleTab::OnActiveVehicleChanged(const NullableString& vehicleId) {
    const auto* vehicle = ServiceLocator::Get<IContentManager>().DomainSettings()->GetVehicleSettings(vehicleId);
    // Without a known vehicle there are no cards, so the loop below does not run and never touches
    // the null pointer.
    modelVariants.InstantiateChildren(vehicle ? vehicle->AvailableModelVariants.size() : 0);
    for (std::size_t i = 0; i < modelVariants.Size(); ++i) {
        modelVariants[i].Initialize(vehicle->AvailableModelVariants[i], modelVariantToggleGroup);
    }
    logo.SetActive(modelVariants.IsEmpty());
}

}  // namespace corvane
