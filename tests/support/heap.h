#pragma once

namespace corvane {

// What the process holds on its heap now, as the allocator in use counts it.
long HeapBytesInUse();

}  // namespace corvane
