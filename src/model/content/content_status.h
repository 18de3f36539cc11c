// The stages through which content is imported, hosted, fetched and loaded.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class ContentImportStatus { None, Importing, Done, Failed };
CORVANE_ENUM_NAMES(ContentImportStatus, None, Importing, Done, Failed)

enum class AssetHostStatus { Stopped, WaitingForNetwork, Ready, Failed };
CORVANE_ENUM_NAMES(AssetHostStatus, Stopped, WaitingForNetwork, Ready, Failed)

enum class AssetSyncStatus {
    None,
    Failed,
    SettingUpAssetBundles,  // The catalogue is being loaded.
    CheckingUpdates,
    Downloading,
    Done,  // Every bundle that is needed is in the local cache.
};
CORVANE_ENUM_NAMES(AssetSyncStatus, None, Failed, SettingUpAssetBundles, CheckingUpdates, Downloading, Done)

enum class AssetLoadingState { Unloaded, Loading, Loaded, Failed };
CORVANE_ENUM_NAMES(AssetLoadingState, Unloaded, Loading, Loaded, Failed)

}  // namespace corvane
