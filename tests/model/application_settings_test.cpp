#include "model/settings/application_settings.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/log_capture.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ApplicationSettingsTest : public testing::Test {
protected:
    ApplicationSettingsTest() {
        std::filesystem::copy(SourceFolder() / "data/settings", package / "settings");
        PutFile(package / "version.json",
                R"({"major": "1", "minor": "4", "build": "2", "tag": "", "buildId": "", "buildUnixMillis": 1})");
    }

    ApplicationSettings Load() const { return LoadApplicationSettings(package.Path()); }

    static std::string DomainWithVehicle(const std::string& vehicleFields) {
        return R"({"domains": [{"domainId": "halden", "displayName": "Halden",
            "exteriorMaterialLibrary": {"localizedVehicleExteriorMaterials": [
                {"localizedName": "Red", "localizedTypeName": "Solid", "materialSettings": {"baseColor": "#FF0000"}}]},
            "availableVehicles": [{"vehicleId": "coupe", "assetReference": "coupe", "addressableGroupName": "coupe", )" +
               vehicleFields + "}]}]}";
    }

    LogCapture log;
    TempFolder package;
};

TEST_F(ApplicationSettingsTest, AuthoredSettingsAreCompleteAndHoldNoSecret) {
    const ApplicationSettings settings = Load();

    EXPECT_EQ(settings.CorvaneVersion.RuntimeVersion.VersionString(true), "1.4.2");
    EXPECT_EQ(settings.SupportedDevices.GetDeviceSetting("unheard of").Model, "Default");
    for (const auto type : EnumValues<ExteriorMaterialType>())
        EXPECT_TRUE(settings.MaterialPresetsContainer.GetPreset(type));
    EXPECT_EQ(settings.LogSettings.GetLogLevelIcon(LogLevel::None), "");
    EXPECT_NE(settings.LogSettings.GetLogLevelIcon(LogLevel::Error), "");
    const ServiceSettings& services = settings.ServiceSettings;
    EXPECT_EQ(services.ContentToken + services.ContentKey + services.WiFiPassword + services.TelemetryDeviceSecret, "");
}

TEST_F(ApplicationSettingsTest, TheLibrarySuppliesAColoursFirstElement) {
    PutFile(package / "settings/domains.json", DomainWithVehicle(R"("vehicleExteriorMaterials": [
        {"colorId": "plain", "localizedName": "Red", "localizedTypeName": "Solid"},
        {"colorId": "two-tone", "localizedName": "Red", "localizedTypeName": "Solid",
         "materialSettingsList": [{"baseColor": "#00FF00"}, {"baseColor": "#000000"}]},
        {"colorId": "own", "localizedName": "Red", "localizedTypeName": "Matte",
         "materialSettingsList": [{"baseColor": "#800000"}]}])"));

    const ApplicationSettings settings = Load();
    std::vector<std::string> elements;
    for (const auto& color :
         settings.DomainInclusionSettings.Domains.at(0)->GetVehicleSettings("coupe")->VehicleExteriorMaterials) {
        for (const auto& element : color.MaterialSettingsList) elements.push_back(element.BaseColor.ToHex());
    }
    EXPECT_THAT(elements, ElementsAre("#FF0000", "#FF0000", "#000000", "#800000"));
}

TEST_F(ApplicationSettingsTest, AFaultNamesItsFileAndField) {
    const std::string locales = R"("locales": [{"localeType": "EN", "title": "English"}], )";
    const std::string english = locales + R"("defaultLocale": {"localeType": "EN", "title": "English"}, )";
    const std::string tab = R"({"tabTemplate": "HelpTab", "toggleOnSprite": "help", "toggleOffSprite": "help"})";
    const struct {
        std::string File, Content, Field;
    } faults[] = {
        {"logs.json", R"({"localLogFileCount": "ten"})", "localLogFileCount"},
        {"logs.json", R"({"remoteLogFileCount": 0})", "remoteLogFileCount"},
        {"logs.json", "{", ""},
        {"services.json", R"({"contentTokken": "x"})", "contentTokken"},
        {"ui.json", R"({"tabsData": [)" + tab + R"(], "appData": [{"appName": "Only one"}]})", "appData"},
        {"devices.json", R"({"supportedDevicesSettingsList": []})", "supportedDevicesSettingsList"},
        {"file_register.json", R"({"catalogNames": ["catalog.hash"]})", "catalogNames"},
        {"localization.json", "{" + english + R"("localizationStores": [{"type": "Misc"}]})", "localizationStores"},
        {"localization.json", "{" + english + R"("localizationStores": [{"type": "Generic"}, {"type": "Generic"}]})",
         "localizationStores"},
        {"localization.json",
         "{" + locales + R"("defaultLocale": {"localeType": "DE", "title": ""}, "localizationStores": []})",
         "defaultLocale"},
        {"material_presets.json",
         R"({"presets": [{"materialType": "MatteBasic", "floatPropertiesList": [{"key": "_Metallic", "value": 1}]}]})",
         "floatPropertiesList[0].key"},
        {"domains.json", DomainWithVehicle(R"("vehicleExteriorMaterials": [{"colorId": "bare"}])"),
         "materialSettingsList"},
        {"domains.json", DomainWithVehicle(R"("icon": "assets/absent.png")"), "availableVehicles[0].icon"},
    };
    for (const auto& [name, content, field] : faults) {
        const auto file = package / "settings" / name;
        const std::string sound = ContentOf(file);
        PutFile(file, content);
        EXPECT_THAT([&] { Load(); }, ThrowsMessage<JsonError>(AllOf(HasSubstr(name), HasSubstr(field)))) << content;
        PutFile(file, sound);
    }

    std::filesystem::remove(package / "settings/toasts.json");
    EXPECT_THAT([&] { Load(); }, ThrowsMessage<JsonError>(HasSubstr("toasts.json")));
}

TEST_F(ApplicationSettingsTest, AnIconIndexBeyondTheListIsReported) {
    PutFile(package / "settings/domains.json",
            DomainWithVehicle(R"("availableTriggers": [{"id": "door", "triggerType": "Toggle", "iconIndex": 999}])"));
    Load();
    EXPECT_TRUE(log.Contains("iconIndex of trigger 'door'"));
}

TEST(AssetBundleFileRegister, ListsEachFileOnceAndKeepsTheInstallerFromHeadsets) {
    AssetBundleFileRegister files{.HasBundledDomain = true};
    for (const char* name : {"a", "b", "a"}) files.AddBundledFile(name);

    EXPECT_EQ(files.ToSummary(), "[Has bundled domain]; 2 bundled files:\t- a\n\t- b\n");
    EXPECT_TRUE(files.IsSyncExcluded("HEADSET-APK-CONTAINER.BUNDLE"));
    EXPECT_FALSE(files.IsSyncExcluded("vehicle-coupe.bundle"));
}

}  // namespace
}  // namespace corvane
