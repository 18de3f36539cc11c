// The system calls through which files are written and published. Tests put calls of their own in place, to trace
// the order of a save or to stop it half way; everything else uses the operating system's.
#pragma once

#include <sys/types.h>

namespace corvane {

class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual ssize_t Write(int descriptor, const void* bytes, size_t count);
    virtual int Sync(int descriptor);
    // Has the disk start writing those bytes of the file, without waiting for them.
    virtual int StartWriteback(int descriptor, off_t offset, off_t count);
    virtual int Rename(const char* from, const char* to);
    // Makes the folder's entries as lasting as its files: a rename is only kept across a power cut once its folder
    // has reached the disk.
    virtual int SyncFolder(const char* folder);

    // The calls in force.
    static FileSystemCalls& Current();

    // Puts other calls in force for as long as it lives.
    class Replacement {
    public:
        explicit Replacement(FileSystemCalls& calls);
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        ~Replacement();

    private:
        FileSystemCalls* previous;
    };
};

}  // namespace corvane
