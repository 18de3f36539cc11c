#include "core/device/permissions_utility.h"

#include "platform/device/device.h"

namespace corvane::PermissionsUtility {

bool HasExternalStoragePermission() {
    // Up to Android 10 ("Q"), the permissions of the package are enough.
    constexpr int ApiLevelQ = 29;
    const IStorageAccess& storage = Device::Current().Storage();
    return storage.ApiLevel() <= ApiLevelQ || storage.IsExternalStorageManager();
}

void CheckManageExternalStoragePermission() {
    if (!HasExternalStoragePermission()) Device::Current().Storage().OpenAllFilesAccessSettings();
}

}  // namespace corvane::PermissionsUtility
