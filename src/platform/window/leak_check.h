// Keeps what the system's libraries hold for the life of the process out of LeakSanitizer's reports.
#pragma once

namespace corvane::LeakCheck {

// Qt unloads the graphics driver when it ends, and the driver's globals would then count as leaks.
// Does nothing in a build without the sanitizer.
void KeepGraphicsDriverLoaded();

}  // namespace corvane::LeakCheck
