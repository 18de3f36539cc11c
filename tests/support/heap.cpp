/*
 * Asks AddressSanitizer's own allocator where it is active, since mallinfo2 describes only glibc's
 * heap.
 */
#include "heap.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace corvane {

long HeapBytesInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

}  // namespace corvane
