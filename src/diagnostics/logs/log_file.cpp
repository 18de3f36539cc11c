/*
 * Keeps one descriptor open between writes and appends each line together with its newline in one
 * AppendWhole call.
 */
#include "diagnostics/logs/log_file.h"

#include <fcntl.h>

#include "core/logging/log_entry.h"
#include "engine/io/files.h"

namespace corvane {

void LogFile::Open() {
    // Lets WriteLine call Open before every line at no cost.
    if (file) return;
    // O_APPEND without O_TRUNC: a file reopened after Close continues at its end.
    file = FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file) ThrowFileError("Cannot open", path);
}

std::size_t LogFile::WriteLine(std::string_view line) {
    Open();
    std::string whole = PrintableLine(line);
    whole.push_back('\n');
    try {
        AppendWhole(file.Get(), whole, path);
        return whole.size();
    } catch (...) {
        Close();
        throw;
    }
}

}  // namespace corvane
