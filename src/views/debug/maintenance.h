// The service jobs of the debug view. All but the first tell the operator in a dialog how they went.
#pragma once

namespace corvane::Maintenance {

// The show's settings and the zoom go back to their defaults. Those who follow them store the new values.
void ResetSettings();
// Deletes the preferences. The running show stays as it is.
void MakeFactoryReset();
// The next start imports all content again.
void ClearCachedContent();
// The next start registers the device again, and sends all recorded sessions.
void ClearTelemetry();
// At its next start, this tablet and every connected headset empties its asset cache.
void ForceClientsAssetResync();

}  // namespace corvane::Maintenance
