#include "diagnostics/logs/log_file.h"

#include "engine/io/files.h"

namespace corvane {

void LogFile::Open() {
    if (stream.is_open() && stream.good()) return;
    stream = std::ofstream(path, std::ios::app | std::ios::binary);
    if (!stream) ThrowFileError("Cannot open", path);
}

void LogFile::WriteLine(std::string_view line) {
    Open();
    if (!(stream << line << '\n' << std::flush)) ThrowFileError("Cannot write", path);
}

}  // namespace corvane
