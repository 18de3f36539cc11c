#include "hostile/watch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"

namespace corvane::Bench {

Watch& Watch::Of(const std::filesystem::path& folder) {
    const auto path = folder / "watch";
    const FileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!file || ::ftruncate(file.Get(), sizeof(Watch)) != 0) ThrowFileError("Cannot create", path);
    void* const memory = ::mmap(nullptr, sizeof(Watch), PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (memory == MAP_FAILED) ThrowFileError("Cannot map", path);
    return *static_cast<Watch*>(memory);
}

}  // namespace corvane::Bench
