/*
 * Turns versions into text for people, for comparison and for the JSON version file, and reads
 * that file back. Read and ToJson must agree on the six keys, or a written version would not
 * survive the round trip.
 */
#include "core/context/version.h"

#include <nlohmann/json.hpp>

#include "core/utilities/string_extensions.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {

std::string BranchTagExtensions::ToStringTag(BranchTag tag) {
    switch (tag) {
        case BranchTag::Release: return "";
        case BranchTag::Staging:
        case BranchTag::Develop:
        case BranchTag::Feature: return EnumName(tag);
        // Local and any value outside the enumeration end up here.
        default: return "Local";
    }
}

void VersionPrefix::Read(JsonFields& fields) {
    fields.Required("major", Major);
    fields.Required("minor", Minor);
}

Version Version::FromPrefix(const VersionPrefix& prefix, std::string build, std::string tag, std::string buildId,
                            int64_t buildUnixMillis) {
    // Filled by position, so the order must follow the declaration of the fields in Version; most
    // are strings, and a swap would still compile.
    return {prefix.Major, prefix.Minor, std::move(build), std::move(tag), std::move(buildId), buildUnixMillis};
}

// Blank numbers count as 0, so major "1", minor "4", no build and the tag "Staging" give
// "1.4.0-Staging". An empty tag adds no hyphen.
std::string Version::VersionString(bool withTag) const {
    const auto orZero = [](const std::string& number) { return StringExtensions::IsBlank(number) ? "0" : number; };
    return Format("{0}.{1}.{2}{3}", orZero(Major), orZero(Minor), orZero(Build),
                  withTag && !Tag.empty() ? "-" + Tag : "");
}

std::string Version::ToString() const {
    return Format("major: {0}, minor: {1}, build: {2}, tag: {3}, buildId: {4}, buildUnixMillis: {5}", Major, Minor,
                  Build, Tag, BuildId, BuildUnixMillis);
}

void Version::Read(JsonFields& fields) {
    fields.Optional("major", Major);
    fields.Optional("minor", Minor);
    fields.Optional("build", Build);
    fields.Optional("tag", Tag);
    fields.Optional("buildId", BuildId);
    // The one field a version file must have; the optional ones keep their defaults when absent.
    fields.Required("buildUnixMillis", BuildUnixMillis);
    // Archives may come from a later content build.
    fields.IgnoreUnknown();
}

Version Version::FromJson(std::string_view text) {
    return JsonDocument(text, {.Source = "version file"}).Root().As<Version>();
}

std::string Version::ToJson() const {
    const nlohmann::ordered_json json{{"major", Major}, {"minor", Minor},     {"build", Build},
                                      {"tag", Tag},     {"buildId", BuildId}, {"buildUnixMillis", BuildUnixMillis}};
    // The ordered type writes the keys in the order given above rather than sorted by name. A
    // string that is not valid UTF-8 makes dump throw.
    return json.dump(2) + "\n";
}

}  // namespace corvane
