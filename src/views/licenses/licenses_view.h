// The open-source components of the application, and the licence of the one that the operator picks.
#pragma once

#include "ui/controls/label.h"
#include "ui/controls/toggle.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/tabs/view.h"
#include "views/licenses/license_database.h"

namespace corvane {

struct LicenseEntryItem final : ScrollItem {
    corvane::Toggle Toggle{this, "toggle"};
    Label NameText{this, "nameText"};
    std::size_t ItemIndex = 0;
};

class LicensesScrollView final : public LoopScrollView<LicenseEntryItem, LicenseAsset> {
public:
    LicensesScrollView(Control* parent, std::string name);

    // With nothing selected.
    void SetLicenseItemsData(std::span<const LicenseAsset> licenses);

    Event<std::size_t> OnLicenseSelected;
    Event<> OnLicensesDeselected;

private:
    void SetupItem(LicenseEntryItem& item) override;
    void Bind(LicenseEntryItem& item, const LicenseAsset& license, std::size_t dataIndex) override;
    void OnLicenseToggleValueChanged(bool isOn, std::size_t itemIndex);

    InteractiveToggleGroup toggleGroup;
    // Rows are recycled, so they cannot remember it.
    std::optional<std::size_t> selectedDataItemIndex;
};

// A licence may run to thousands of lines, so its layout is given it in blocks, and lays out only those in sight.
class LicenseDisplay final : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Blocks() const { return blocks.Get(); }
    void UpdateDisplay(std::string_view text);
    void ClearDisplay() { UpdateDisplay({}); }

private:
    Property<std::vector<std::string>> blocks{this, "blocks"};
};

class LicensesView final : public View {
public:
    LicensesView();

private:
    void OnActivation() override;

    LicensesScrollView licensesScrollView{this, "licensesScrollView"};
    LicenseDisplay licenseDisplay{this, "licenseDisplay"};
};

}  // namespace corvane
