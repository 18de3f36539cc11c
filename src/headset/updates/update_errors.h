// The ways in which an update of the firmware or of the application fails, and how a failure is put into words.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace corvane {

struct HeadsetFirmwareUpdateException : std::runtime_error {
    using runtime_error::runtime_error;
};
struct HeadsetInstallFirmwareUpdateException : HeadsetFirmwareUpdateException {
    using HeadsetFirmwareUpdateException::HeadsetFirmwareUpdateException;
};
struct HeadsetExportFirmwareUpdateException : HeadsetFirmwareUpdateException {
    using HeadsetFirmwareUpdateException::HeadsetFirmwareUpdateException;
};
struct HeadsetRebootException : HeadsetFirmwareUpdateException {
    using HeadsetFirmwareUpdateException::HeadsetFirmwareUpdateException;
};

struct HeadsetUpdateException : std::runtime_error {
    using runtime_error::runtime_error;
};
struct DownloadUpdateException : HeadsetUpdateException {
    using HeadsetUpdateException::HeadsetUpdateException;
};
struct UntrustedApkException : HeadsetUpdateException {
    using HeadsetUpdateException::HeadsetUpdateException;
};
struct InstallApkException : HeadsetUpdateException {
    using HeadsetUpdateException::HeadsetUpdateException;
};
struct InstallApkTimeoutException : HeadsetUpdateException {
    using HeadsetUpdateException::HeadsetUpdateException;
};

// The heading, then the error's type and message, line by line.
std::string DescribeUpdateError(std::string_view heading, const std::exception& error);

}  // namespace corvane
