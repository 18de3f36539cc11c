/*
 * Shows a list of licences and the text of the picked one. A row's toggle reports to
 * LicensesScrollView, which keeps the selected index and emits it; LicensesView looks the index up
 * in the list's data and hands the text to LicenseDisplay. Each activation starts again with
 * nothing selected.
 */
#include "views/licenses/licenses_view.h"

namespace corvane {

LicensesScrollView::LicensesScrollView(Control* parent, std::string name)
    : LoopScrollView(parent, std::move(name), {.ItemSize = 48, .StartSpacing = 0, .EndSpacing = 0, .ItemsSpacing = 2}) {
}

void LicensesScrollView::SetLicenseItemsData(std::span<const LicenseAsset> licenses) {
    toggleGroup.SetAllTogglesOff();
    selectedDataItemIndex.reset();
    SetItemsData({licenses.begin(), licenses.end()});
}

void LicensesScrollView::SetupItem(LicenseEntryItem& item) {
    item.Toggle.SetToggleGroup(&toggleGroup);
    // The handler reads ItemIndex when the toggle changes, since a recycled row is bound to other
    // data later.
    item.Toggle.OnValueChanged.Subscribe(
        Lifetime(), [this, &item](bool isOn) { OnLicenseToggleValueChanged(isOn, item.ItemIndex); });
}

void LicensesScrollView::Bind(LicenseEntryItem& item, const LicenseAsset& license, std::size_t dataIndex) {
    item.ItemIndex = dataIndex;
    item.SetName(std::string(license.Name));
    item.NameText.SetText(std::string(license.Name));
    // Silently, so that scrolling a row into sight does not pass for a pick. An empty selection
    // equals no index.
    item.Toggle.SetIsOnSilently(dataIndex == selectedDataItemIndex);
}

void LicensesScrollView::OnLicenseToggleValueChanged(bool isOn, std::size_t itemIndex) {
    if (isOn) {
        selectedDataItemIndex = itemIndex;
        OnLicenseSelected.Emit(itemIndex);
    } else if (!toggleGroup.AnyTogglesOn()) {
        selectedDataItemIndex.reset();
        OnLicensesDeselected.Emit();
    }
}

void LicenseDisplay::UpdateDisplay(std::string_view text) {
    constexpr std::size_t BlockLength = 1500;
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // A block ends at the first line break from position 1500 on, or with the text; the break
        // itself is dropped. With breaks at 1520 and 3100 in 4000 characters, the blocks hold
        // 1520, 1579 and 899.
        const auto block = text.substr(0, text.find('\n', BlockLength));
        pieces.emplace_back(block);
        text.remove_prefix(std::min(block.size() + 1, text.size()));
    }
    blocks.Set(std::move(pieces));
}

LicensesView::LicensesView() : View("Info/Tabs/General/Licenses") {
    licensesScrollView.OnLicenseSelected.Subscribe(Lifetime(), [this](std::size_t index) {
        licenseDisplay.UpdateDisplay(licensesScrollView.Data().at(index).LicenseText);
    });
    licensesScrollView.OnLicensesDeselected.Subscribe(Lifetime(), [this] { licenseDisplay.ClearDisplay(); });
}

void LicensesView::OnActivation() {
    licensesScrollView.SetLicenseItemsData(LicenseDatabase::Licenses());
    licenseDisplay.ClearDisplay();
}

}  // namespace corvane
