/*
 * Builds messages with known values beside the bytes expected for them. Each body string spells
 * out one sub-state: joined in order they form the body of the full state, and singly that of the
 * matching update message. A value changed in SampleFullState therefore has to be changed in that
 * sub-state's string as well.
 */
#include "net/sample_messages.h"

namespace corvane {
namespace {

const std::string AssetHostBody = "01 02 02 00 'u' 02 00 's' 02 02 00 'v' ";
const std::string DomainBody = "01 03 02 00 'a' 01 00 ";
const std::string AudioBody = "01 01 C8 00 01 02 01 01 04 00 01 06 00 01 08 00 01 0A 01 02 00 'm' ";
const std::string HeadsetBody = "01 01 00 00 01 02 04 ";
const std::string VehicleBody =
    "01 02 00 'v' 01 00 02 00 'e' 00 00 0000803F 00000040 00004040 0000B442 CE 01 000080BF 02 00 02 06 ";
const std::string EnvironmentBody = "01 0000003F F9 06 B0 02 00 's' 02 00 'g' 00 00 0000803F 00000040 00004040 02 01 ";
const std::string LocalizationBody = "01 02 01 02 03 00 'De' 01 04 03 00 'En' ";
const std::string TriggerBody =
    "01 02 02 00 'n' 02 00 'i' 02 00 'g' 01 06 04 01 02 00 't' 02 00 'x' 00000040 00 01 00 "
    "02 00 'k' 02 00 'd' 02 14 02 02 00 'v' 01 00 ";

}  // namespace

// Reads the text token by token: a quoted run is copied as its characters, a space is passed over,
// and anything else is taken as two hexadecimal digits. The spaces are for the reader, so
// "0000803F" gives four bytes. Each quote must be closed and digits must come in pairs.
WireBytes Hex(std::string_view text) {
    WireBytes bytes;
    while (!text.empty()) {
        std::size_t length = 1;
        if (text[0] == '\'') {
            // The length counts both quotes. For 'abc' the closing quote is at 4, so 5 characters
            // are taken from the text, and those at 1 to 3 are appended as 61 62 63.
            length = text.find('\'', 1) + 1;
            bytes.insert(bytes.end(), text.begin() + 1, text.begin() + length - 1);
        } else if (text[0] != ' ') {
            length = 2;
            bytes.push_back(std::stoi(std::string(text.substr(0, 2)), nullptr, 16));
        }
        text.remove_prefix(length);
    }
    return bytes;
}

// Neighbouring numbers mostly differ, as in {1, 2, 3}, so that two fields written in the wrong
// order change the bytes. VehicleState holds both an empty text and an unset value, which keeps
// the two from being confused unseen.
VeloraStateMsg SampleFullState() {
    const TriggerInfo trigger{"n",
                              "i",
                              "g",
                              -1,
                              3,
                              TriggerInfo::Type::Cycle,
                              true,
                              "t",
                              "x",
                              2,
                              false,
                              true,
                              false,
                              "k",
                              "d",
                              LocalizationStoreType::Brand01,
                              LocalizationStoreType::Misc,
                              {"v"}};
    return {
        {},
        AssetHostState{{}, AssetHostStatus{1}, "u", "s", {"v"}},
        DomainState{{}, {"a", ""}},
        AudioState{{}, {100, false}, {1, true}, {2, false}, {3, false}, {4, false}, {5, true}, "m"},
        HeadsetState{{}, true, false, false, true, HeadsetTrackingMode{1}, HeadsetMeshingMode{2}},
        VehicleState{{},
                     "v",
                     "",
                     "e",
                     std::nullopt,
                     {1, 2, 3},
                     90,
                     103,
                     true,
                     -1,
                     SpawnAnimationType{1},
                     false,
                     VehicleInfoCanvasType{1},
                     SpawnableAnimationState{3}},
        EnvironmentState{{}, 0.5f, 2000, "s", "g", std::nullopt, 1, 2, 3, EnvironmentIlluminationType{1}, true},
        LocalizationState{{}, {{VeloraLocaleType::DE, "De"}}, {VeloraLocaleType::EN, "En"}},
        TriggerState{{}, std::vector{trigger}, true, false},
    };
}

// The update samples reuse the parts of one full state, so both carry the same values. The reports
// name the headset "h": ServerTest joins under that id before it sends the whole list, and a
// report for another id would be refused there.
std::vector<SampleMessage> SampleMessages() {
    const VeloraStateMsg full = SampleFullState();
    const DateTime noon(1900, 1, 1, 12);  // Day 2.5.
    return {
        {full, Hex(AssetHostBody + DomainBody + AudioBody + HeadsetBody + VehicleBody + EnvironmentBody +
                   LocalizationBody + TriggerBody)},
        {AssetHostStateUpdateMsg{{}, full.AssetHostState}, Hex(AssetHostBody)},
        {DomainStateUpdateMsg{{}, full.DomainState}, Hex(DomainBody)},
        {AudioStateUpdateMsg{{}, full.AudioState}, Hex(AudioBody)},
        {HeadsetStateUpdateMsg{{}, full.HeadsetState}, Hex(HeadsetBody)},
        {VehicleStateUpdateMsg{{}, full.VehicleState}, Hex(VehicleBody)},
        {EnvironmentStateUpdateMsg{{}, full.EnvironmentState}, Hex(EnvironmentBody)},
        {LocalizationStateUpdateMsg{{}, full.LocalizationState}, Hex(LocalizationBody)},
        {TriggerStateUpdateMsg{{}, full.TriggerState}, Hex(TriggerBody)},
        {SetVehicleExteriorColorRequestMsg{{}, "red"}, Hex("04 00 'red'")},
        {SetClientBatteryDataRequestMsg{{}, "h", 100, true}, Hex("02 00 'h' C8 01")},
        {SetClientPoseRequestMsg{{}, "h", {1, 2, 3}, {0.5f, 0, -1, 2}},
         Hex("02 00 'h' 0000803F 00000040 00004040 0000003F 00000000 000080BF 00000040")},
        {SetClientAssetSyncStateMsg{{}, "h", AssetSyncStatus::Done}, Hex("02 00 'h' 0A")},
        {SetClientAssetSyncProgressMsg{{}, "h", 0.5f}, Hex("02 00 'h' 0000003F")},
        {SetTriggerDurationRequestMsg{{}, "abc", 2}, Hex("04 00 'abc' 00000040")},
        {SetTriggerActiveRequestMsg{{}, "abc", true}, Hex("04 00 61 62 63 01")},
        {ConnectionControlMsg{{}, ConnectionCmd::Identify, "Greetings, please identify!"},
         Hex("02 1C 00 'Greetings, please identify!'")},
        {HeadsetCastControlMsg{{}, CastControlCmd::Stop}, Hex("04")},
        {ServerDateTimeMsg{{}, noon}, Hex("00000000 00000440")},
        {HeadsetCalibrateSpace{{}, -1}, Hex("000080BF")},
        {AssetControlMsg{}, Hex("00")},
        {StartFirmwareUpdate{}, {}},
        {ClientIdentityMsg{"h", "n", "i", "v", ""}, Hex("02 00 'h' 02 00 'n' 02 00 'i' 02 00 'v' 01 00")},
        {ClientLogMsg{{}, "h", LogEntry{LogLevel::Info, LogScope::Vehicle, "m", "", noon}},
         Hex("02 00 'h' 01 08 F8 10 02 00 'm' 01 00 00000000 00000440")},
        {HeadsetCalibrationStateMsg{{}, "h", CalibrationPhase{1}}, Hex("02 00 'h' 02")},
        {FirmwareVersionMsg{{}, "h", "5.1"}, Hex("02 00 'h' 04 00 '5.1'")},
        {FirmwareUpdateStateMsg{{}, "h", {FirmwareUpdateStatus::Extracting, 2}}, Hex("02 00 'h' 06 00000040")},
    };
}

// The text alone comes to 100 times 1024, or 102,400 bytes. The letter runs through the alphabet
// and starts again, so triggers 0 and 26 share their text and differ in the id.
TriggerState HugeTriggerState() {
    std::vector<TriggerInfo> triggers;
    for (int index = 0; index < 100; ++index) {
        triggers.push_back(
            {.Id = std::to_string(index), .InfoText = std::string(1024, static_cast<char>('a' + index % 26))});
    }
    return {{}, triggers};
}

// The address in the request belongs to no socket of the server tests, so a client record that
// shows it took it from the request and not from the sender.
DiscoveryRequest SampleRequest(std::string clientId, std::string version) {
    return {std::move(clientId), "n",   "10.0.0.7", std::move(version), "", 258, UpdateStatus::None,
            std::nullopt,        false, true};
}

DiscoveryResponse SampleResponse(std::string uri, std::string version) {
    return {{}, std::move(uri), -2, "App", "Tablet", std::move(version), true, false, ""};
}

// Only the last packet depends on the client id. It is encoded rather than spelled out, so it is a
// complete log message apart from its date.
std::vector<WireBytes> BadPackets(const std::string& clientId) {
    WireBytes nanDate = EncodeMessage(ClientLogMsg{{}, clientId, LogEntry()});
    // These two bytes hold the sign, the exponent and the top of the fraction of a little-endian
    // double. All ones there make a NaN, whatever the six bytes before them hold. This relies on
    // the date being the last field.
    nanDate.back() = nanDate.end()[-2] = 0xFF;
    return {{},
            Hex("01"),
            Hex("0C 00 FF FF 'cut'"),
            Hex("00 00"),
            Hex("E7 03 01 02"),
            Hex("09 00 01 FB 01 00 00 01"),
            Hex("03 00 01 FB 01 00 00 01"),
            Hex("04 00 01 00"),
            Hex("13 00 00000000 0000F87F"),
            nanDate};
}

}  // namespace corvane
