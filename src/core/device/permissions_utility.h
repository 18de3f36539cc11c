// The all-files access that the content folder in shared storage needs.
#pragma once

namespace corvane::PermissionsUtility {

bool HasExternalStoragePermission();
// Asks the user if need be, and returns without waiting for the answer.
void CheckManageExternalStoragePermission();

}  // namespace corvane::PermissionsUtility
