/*
 * Searches the qualified version for a non-release branch tag once, at construction, and answers
 * later queries from that result and, for a release build, from the settings listed by device
 * model.
 */
#include "services/notices/quit_button_control_service.h"

#include <algorithm>
#include <array>

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/services/service_locator.h"
#include "model/settings/device_settings.h"

namespace corvane {

QuitButtonControlService::QuitButtonControlService() {
    constexpr std::array NonReleaseTags{BranchTag::Develop, BranchTag::Feature, BranchTag::Local};
    const auto& version = ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
    isReleaseBuild = std::ranges::none_of(NonReleaseTags, [&](BranchTag tag) {
        // The tag may stand anywhere in the version, and a version with none of the three counts
        // as a release.
        return version.find(BranchTagExtensions::ToStringTag(tag)) != version.npos;
    });
}

bool QuitButtonControlService::IsQuitButtonAvailable() const {
    if (!isReleaseBuild) return true;
    const auto& settings = ServiceLocator::Get<SupportedDevices>().SupportedDevicesSettings;
    const auto listed = settings.find(DeviceInfo::Model());
    // A model that is not listed gets no quit button in a release build.
    return listed != settings.end() && listed->second.ShowQuitButtonInRelease;
}

}  // namespace corvane
