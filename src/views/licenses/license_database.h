// The licences of what Corvane is built on. The build gathers them from the installed packages (licenses.cmake).
#pragma once

#include <span>
#include <string_view>

namespace corvane {

struct LicenseAsset {
    std::string_view Name;
    std::string_view LicenseText;
};

namespace LicenseDatabase {

std::span<const LicenseAsset> Licenses();

}  // namespace LicenseDatabase
}  // namespace corvane
