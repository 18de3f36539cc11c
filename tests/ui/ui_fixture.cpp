/*
 * Provides the services that controls look up, then a content manager that a test can replace
 * through UseDomains.
 */
#include "ui/ui_fixture.h"

namespace corvane {

UiTest::UiTest()
    : settings(LoadApplicationSettings(SourceFolder() / "data")),
      context(Version{"1", "0", "0"}),
      localization(settings.LocalizationSettings, SourceFolder() / "data/texts") {
    // Provides each settings record under its own type, so that a control can ask for just the one
    // it needs.
    std::apply([this]<class... Records>(Records&... records) { (Provide<Records>(records), ...); },
               ApplicationSettings::Records(settings));
    Provide<CorvaneApplicationContext>(context);
    Provide<LocalizationService>(localization);
    Provide<DialogBoxController>(dialogs);
    UseDomains({});
}

void UiTest::UseDomains(const SharedList<DomainSettings>& domains) {
    auto manager = std::make_unique<ContentManager>(domains);
    Provide<IContentManager>(*manager);
    // The new manager is already provided when this destroys the old one, so the service does not
    // refer to a dead object in between.
    content = std::move(manager);

    std::vector<std::string> ids;
    for (const auto& domain : domains) ids.push_back(domain->DomainId());
    content->SetActiveDomains(ids);
    Frames();
}

void UiTest::SetLanguage(VeloraLocaleType type) {
    // The type must be among the authored locales.
    actions.RequestSetLocale(
        *std::ranges::find(settings.LocalizationSettings.Locales, type, &VeloraLocale::LocaleType));
    Frames();
}

std::string UiTest::OpenDialog() {
    if (!dialogs.IsActive()) return {};
    return TopDialog().Find<LocalizedTextReference>("localizedDescriptionText").ReferencedTextKey();
}

}  // namespace corvane
