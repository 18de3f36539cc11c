// Owns an operating system file or socket, and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace corvane {

// Holds one descriptor, or -1 for none. It can be moved but not copied, so that two owners do not
// close the same number.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(other.Release()) {}
    // The parameter leaves with the old descriptor and closes it.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Get() const { return descriptor; }
    // The caller must close what it gets.
    int Release() { return std::exchange(descriptor, -1); }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace corvane
