/*
 * With the address sanitizer, this names libraries whose leaks are ignored and pins the loaded
 * graphics driver in memory; without it, the function is empty.
 */
#include "platform/window/leak_check.h"

#if __has_feature(address_sanitizer)

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// The sanitizer runtime looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1\nleak:libfontconfig\n";
}

void corvane::LeakCheck::KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        // NOLOAD finds only what is loaded already, so this must run once the driver is in use.
        // NODELETE then keeps it mapped whoever closes it.
        if (library.ends_with("_dri.so")) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void corvane::LeakCheck::KeepGraphicsDriverLoaded() {}

#endif
