/*
 * Applies the active domain's rules to the trigger groups: whether they can be folded and in what
 * order they stand.
 */
#include "ui/tabs/triggers_tab.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"

namespace corvane {
namespace {

// A category that the order does not name goes to the end.
std::size_t PositionOf(std::string_view categoryName, const std::vector<std::string>& order) {
    // Only the part after the last slash is compared, so "Menu/Lights" is searched as "Lights".
    // Without a slash, rfind gives npos, which plus 1 wraps to 0, and the whole name is used.
    const auto lastPart = categoryName.substr(categoryName.rfind('/') + 1);
    const auto entry =
        std::ranges::find_if(order, [&](const auto& word) { return lastPart.find(word) != lastPart.npos; });
    return entry == order.end() ? SIZE_MAX : entry - order.begin();
}

}  // namespace

void TriggersTab::Initialize() {
    // Must come first, as it builds the groups that OnDomainChanged works on.
    ViewsTab::Initialize();
    ServiceLocator::Get<IContentManager>().DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const auto& domain) { OnDomainChanged(*domain); });
}

void TriggersTab::OnDomainChanged(const IDomain& domain) {
    for (auto* group : GroupedViews()) group->SetCollapsibleEnabled(!domain.CollapsibleTriggerMenuDisabled());

    const auto& order = domain.TriggerGroupsOrder();
    // A domain without an order leaves the groups where they are.
    if (order.empty()) return;
    for (const auto* group : GroupedViews()) MoveGroup(*group, PositionOf(group->LocalizedCategoryName(), order));
    // A divider depends on what follows its group, so moving groups makes the old ones stale.
    UpdateDividerVisibility();
}

}  // namespace corvane
