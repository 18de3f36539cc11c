#include "platform/device/simulator/headset/headset_memory.h"

#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.h"

namespace corvane {
namespace {

void ReadPose(JsonFields& fields, TrackedPose& pose) {
    fields.Optional("position", pose.Position);
    fields.Optional("rotation", pose.Rotation);
}

}  // namespace

void PersistedAnchor::Read(JsonFields& fields) {
    fields.Required("uuid", Uuid);
    ReadPose(fields, Pose);
}

HeadsetMemory::HeadsetMemory(const std::filesystem::path& deviceFolder) : file(deviceFolder / FileName) {
    if (!std::filesystem::exists(file)) return;

    const JsonDocument document = JsonDocument::Load(file);
    JsonFields fields(document.Root());
    fields.Optional("anchors", Anchors);
    if (const auto origin = fields.Find("origin")) {
        JsonFields originFields(*origin);
        ReadPose(originFields, Origin);
    }
    fields.Optional("standpoint", Standpoint);
    fields.Optional("firmwareVersion", FirmwareVersion);
    fields.Optional("pendingFirmwareVersion", PendingFirmwareVersion);
    fields.Optional("screenOffDelay", ScreenOffDelay);
    fields.Optional("sleepDelay", SleepDelay);
    fields.Optional("wifiNetworks", WifiNetworks);
    fields.Optional("clockOffsetSeconds", ClockOffsetSeconds);
    fields.RejectUnknown();
}

void HeadsetMemory::Save() const {
    Json anchors = Json::array();
    for (const PersistedAnchor& anchor : Anchors) anchors.emplace_back(ToJson(anchor.Pose))["uuid"] = anchor.Uuid;
    const Json document{{"anchors", anchors},
                        {"origin", ToJson(Origin)},
                        {"standpoint", Standpoint},
                        {"firmwareVersion", FirmwareVersion},
                        {"pendingFirmwareVersion", PendingFirmwareVersion},
                        {"screenOffDelay", EnumName(ScreenOffDelay)},
                        {"sleepDelay", EnumName(SleepDelay)},
                        {"wifiNetworks", WifiNetworks},
                        {"clockOffsetSeconds", ClockOffsetSeconds}};
    WriteFileAtomically(file, document.dump(2) + '\n');
}

Json ToJson(const TrackedPose& pose) {
    const auto& [position, rotation] = pose;
    return {{"position", {position.x, position.y, position.z}},
            {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}}};
}

}  // namespace corvane
