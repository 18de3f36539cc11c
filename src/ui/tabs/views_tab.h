// A tab that lists its views as grouped buttons and shows the chosen one. It is available while any view is visible.
#pragma once

#include "ui/tabs/tab.h"
#include "ui/tabs/views_group.h"

namespace corvane {

class ViewsTab : public Tab {
public:
    ViewsTab(std::string localizedName, std::vector<ViewCategoryData> categoriesData, std::string layout = "ViewsTab");

    void Initialize() override;

    bool HasViews() const;

protected:
    void OnActivation() override;
    void OnDeactivation() override;

    // In the order of the categories, whatever their order on screen.
    const std::vector<ViewsGroup*>& GroupedViews() const { return groupedViews; }
    void MoveGroup(const ViewsGroup& group, std::size_t position) { groups.Move(group, position); }
    void UpdateDividerVisibility();

private:
    struct Selection {
        ViewsGroup* Group;
        std::size_t Index;

        View& GetView() const { return *Group->Views()[Index]; }
    };

    View& CreateView(const ViewTemplate& viewTemplate);
    void UpdateVisibility();
    void UpdateCounts();
    void SelectView(const std::string& viewName);
    bool ActivateFirst(const std::function<bool(const View&)>& matches);
    void ActivateView(Selection selection);
    void DeactivateCurrentView();

    std::vector<ViewCategoryData> categoriesData;
    ScrollRect scrollView{this, "scrollView"};
    ItemList<View> views{this, "views"};
    ItemList<ViewsGroup> groups{this, "groups"};
    std::vector<ViewsGroup*> groupedViews;
    std::optional<Selection> current;
};

}  // namespace corvane
