// Hands the memory that the process has freed back to the system. The allocator keeps it otherwise, for allocations
// to come, so that a crowd of objects that has gone still counts against the device for the rest of the run.
#pragma once

namespace corvane {

// Takes a few milliseconds with a large heap: for the frame loop only after much has been freed.
void ReturnFreeMemory();

}  // namespace corvane
