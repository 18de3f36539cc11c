/*
 * Picks the allowed domains and folds them, in their given order, into one collection. Merge adds
 * up lists and flags for each domain in turn, while CreateCollection afterwards settles the values
 * of which there can be only one.
 */
#include "content/domains/domain_collection.h"

#include <algorithm>

namespace corvane {
namespace {

// Keeps the first of entries with equal identity, also within one source list, as each entry is
// checked against what has been added so far.
template <class T, class Identity = std::identity>
void AppendNew(std::vector<T>& list, const std::vector<T>& entries, Identity identity = {}) {
    for (const T& entry : entries) {
        if (std::ranges::count(list, std::invoke(identity, entry), identity) == 0) list.push_back(entry);
    }
}

void Merge(DomainCollection::Content& merged, const DomainSettings& domain) {
    AppendNew(merged.AddressableAssets, domain.AddressableAssets());
    // Without an identity, shared records are compared by pointer: the same object enters once,
    // but two equal copies both enter.
    AppendNew(merged.AvailableVehicles, domain.AvailableVehicles());
    AppendNew(merged.BackgroundMusicInfos, domain.BackgroundMusicInfos());
    AppendNew(merged.EnvironmentIlluminations, domain.EnvironmentIlluminations());
    // Compared by id, so a later domain's ground with an id already present is left out here,
    // though it stays in that domain's own list below.
    AppendNew(merged.Grounds, domain.Grounds(), &GroundInfo::GroundId);
    AppendNew(merged.Skyboxes, domain.Skyboxes());
    AppendNew(merged.VideoClipPaths, domain.VideoClipPaths());
    AppendNew(merged.VirtualDisplays, domain.VirtualDisplays(), &VirtualDisplayInfo::VirtualDisplayId);
    merged.DomainGrounds[domain.DomainId()] = domain.Grounds();
    merged.DomainVirtualDisplays[domain.DomainId()] = domain.VirtualDisplays();
    // One domain with the flag is enough to set it for the whole view.
    merged.IsPlusDomain |= domain.IsDomainPlus();
    merged.CollapsibleTriggerMenuDisabled |= domain.CollapsibleTriggerMenuDisabled();
}

}  // namespace

const std::shared_ptr<const DomainCollection>& DomainCollection::Empty() {
    static const auto empty =
        std::make_shared<const DomainCollection>(Content{.DomainId = "empty", .DisplayName = "empty"});
    return empty;
}

SharedList<DomainSettings> DomainCollector::Select(SharedList<DomainSettings> domainSettings,
                                                   const std::vector<std::string>& allowedDomainIds) {
    std::erase_if(domainSettings,
                  [&](const auto& domain) { return std::ranges::count(allowedDomainIds, domain->DomainId()) == 0; });
    return domainSettings;
}

std::shared_ptr<const DomainCollection> DomainCollector::CreateCollection(
    const SharedList<DomainSettings>& domainSettings, const std::vector<std::string>& allowedDomainIds) {
    const auto selected = Select(domainSettings, allowedDomainIds);
    DomainCollection::Content merged;
    for (const auto& domain : selected) Merge(merged, *domain);

    if (!selected.empty()) {
        const DomainSettings& first = *selected.front();
        // With two or more domains, id and display name stay empty, as neither domain's would fit
        // the whole.
        if (selected.size() == 1) {
            merged.DomainId = first.DomainId();
            merged.DisplayName = first.DisplayName();
        }
        merged.DefaultBackgroundMusicId = first.DefaultBackgroundMusicId();
        merged.DefaultSkyboxId = first.DefaultSkyboxId();
        // A custom order beats position: if the second of three domains is the first to have one,
        // its order is taken whole; if none has, the first domain's is.
        const auto custom = std::ranges::find_if(selected, &DomainSettings::HasCustomTriggerGroupOrder);
        merged.TriggerGroupsOrder = (custom == selected.end() ? first : **custom).TriggerGroupsOrder();
    }
    return std::make_shared<const DomainCollection>(std::move(merged));
}

}  // namespace corvane
