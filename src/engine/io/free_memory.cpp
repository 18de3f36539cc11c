/*
 * Asks glibc to give unused heap memory back to the system, and does nothing with any other C
 * library.
 */
#include "engine/io/free_memory.h"

#include <malloc.h>

namespace corvane {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace corvane
