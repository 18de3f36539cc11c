// The version of a build of the applications or of a content archive.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/enum_names.h"

namespace corvane {

class JsonFields;

enum class BranchTag { Release, Staging, Develop, Feature, Local };
CORVANE_ENUM_NAMES(BranchTag, Release, Staging, Develop, Feature, Local)

namespace BranchTagExtensions {
// The text of a version's tag: empty for a release.
std::string ToStringTag(BranchTag tag);
}  // namespace BranchTagExtensions

struct VersionPrefix {
    std::string Major;
    std::string Minor;

    void Read(JsonFields& fields);
};

struct Version {
    std::string Major;
    std::string Minor;
    std::string Build;
    std::string Tag;
    std::string BuildId;
    int64_t BuildUnixMillis = -1;

    static const Version Empty;

    static Version FromPrefix(const VersionPrefix& prefix, std::string build, std::string tag, std::string buildId,
                              int64_t buildUnixMillis);

    // "1.4.0", or with its tag "1.4.0-Staging": the form that tablet and headset compare before they connect.
    std::string VersionString(bool withTag) const;
    std::string ToString() const;

    void Read(JsonFields& fields);
    // The text of a version file. Throws JsonError.
    static Version FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const Version&) const = default;
};

inline const Version Version::Empty{};

}  // namespace corvane
