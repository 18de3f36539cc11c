/*
 * Pins the byte layout of the wire messages and of the discovery records, and the text and dates
 * derived from them. Expected bytes are written out by hand as hex text, where quoted parts stand
 * for their characters, and are compared in both directions, so an error shared by writer and
 * reader still shows. The message tests draw on SampleMessages, whose order is part of the
 * contract: the position in that list gives the id, the name and the text form that are expected.
 * Refusals are tested beside the accepted forms, because decoding must throw a WireError on bytes
 * that do not fit. Discovery records differ: a cut one yields defaults and a warning, counted
 * through LogCapture.
 */
#include <gmock/gmock.h>

#include <bit>
#include <climits>
#include <cmath>

#include "core/logging/outside_log.h"
#include "engine/time/clock.h"
#include "net/discovery/discovery_codec.h"
#include "net/sample_messages.h"
#include "net/wire/message_text.h"
#include "net/wire/ole_date.h"
#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"
#include "support/log_capture.h"

namespace corvane {
namespace {

using namespace DiscoveryRequestExtensions;
using namespace DiscoveryResponseExtensions;

// Uses the same hex text once as the expected output and once as the input, so a writer and a
// reader that agree with each other but not with the format fail here. T needs an equality
// operator, and the trace names the hex of the case that failed.
template <class T>
void ExpectEncoding(const T& value, std::string_view hex) {
    SCOPED_TRACE(hex);
    WireWriter writer;
    writer.Write(value);
    EXPECT_EQ(writer.Bytes(), Hex(hex));
    EXPECT_EQ(WireReader(Hex(hex)).Read<T>(), value);
}

// The samples must stand in the order of their ids, without gaps: the first gets id 1, the last
// 27. A new message therefore needs its sample at the right place and a new count here.
TEST(Wire, EveryMessageHasItsIdAndItsBytes) {
    const auto samples = SampleMessages();
    ASSERT_EQ(samples.size(), 27U);
    for (std::uint8_t id = 1; const auto& [message, body] : samples) {
        SCOPED_TRACE(MessageName(message));
        // The id takes two bytes with the low one first, so sample 10 starts with 0A 00. The body
        // follows directly, with no length in between.
        WireBytes packet{id++, 0};
        packet.insert(packet.end(), body.begin(), body.end());
        EXPECT_EQ(EncodeMessage(message), packet);
        // Compares bytes after a second encoding, so a field that the decoder drops or alters
        // shows up without comparing the messages themselves.
        EXPECT_EQ(EncodeMessage(DecodeMessage(packet)), packet);
        // Tries every proper prefix, from the empty packet up to one byte short. None of them may
        // pass for a shorter message.
        for (std::size_t size = 0; size < packet.size(); ++size) {
            EXPECT_THROW(DecodeMessage(std::span(packet).first(size)), WireError) << "cut to " << size;
        }
        // A message has to use up its packet. Leftover bytes are an error too, not padding.
        packet.push_back(0);
        EXPECT_THROW(DecodeMessage(packet), WireError) << "a byte after the end";
    }
}

// What the receiver acts on must name a member; what it only shows may hold any number.
TEST(Wire, EnumerationsThatAreActedOnHoldOnlyTheirMembers) {
    // Starts from a fresh full sample for each row and changes one value in it, so that value
    // alone can be the reason for the refusal.
    const auto changed = [](auto change) {
        VeloraStateMsg state = SampleFullState();
        change(state);
        return state;
    };
    // Each row pairs a message with a part of the error it must cause. The longer texts also pin
    // that the error begins with the message's name and lists the members in order.
    const std::pair<AnyMsg, std::string_view> refused[] = {
        {changed([](auto& state) { state.HeadsetState->MeshingMode = HeadsetMeshingMode{-99}; }),
         "VeloraStateMsg: -99 is not one of Low, Medium, High"},
        {changed([](auto& state) { state.HeadsetState->TrackingMode = HeadsetTrackingMode{2}; }), "2 is not one of"},
        {changed([](auto& state) { state.AssetHostState->AssetHostStatus = AssetHostStatus{-1}; }), "-1 is not one"},
        {changed([](auto& state) { state.VehicleState->SpawnAnimationType = SpawnAnimationType{2}; }), "2 is not"},
        {changed([](auto& state) { state.VehicleState->TabletInfoCanvasType = VehicleInfoCanvasType{-1}; }), "-1 is"},
        {changed([](auto& state) { state.VehicleState->VehicleSpawningState = SpawnableAnimationState{5}; }), "5 is"},
        {changed(
             [](auto& state) { state.EnvironmentState->EnvironmentIlluminationType = EnvironmentIlluminationType{2}; }),
         "2 is not one of Dark, Light"},
        {changed([](auto& state) { state.LocalizationState->ActiveLocale.LocaleType = VeloraLocaleType{6}; }), "6 is"},
        {changed([](auto& state) { state.LocalizationState->AvailableLocales[0].LocaleType = VeloraLocaleType{-1}; }),
         "-1 is not one of None, DE"},
        {changed([](auto& state) {
             state.TriggerState->AvailableHeroTriggers.Entries()[0].LocalizedNameStoreType =
                 LocalizationStoreType{1000};
         }),
         "1000 is not"},
        {changed([](auto& state) {
             state.TriggerState->AvailableHeroTriggers.Entries()[0].TriggerType = TriggerInfo::Type{3};
         }),
         "3 is not one of Callback, Toggle, Cycle"},
        {changed([](auto& state) {
             state.TriggerState->AvailableHeroTriggers.Entries()[0].LocalizedDescriptionStoreType =
                 LocalizationStoreType{-2};
         }),
         "-2 is not"},
        {HeadsetStateUpdateMsg{
             {}, changed([](auto& state) { state.HeadsetState->MeshingMode = HeadsetMeshingMode{-99}; }).HeadsetState},
         "HeadsetStateUpdateMsg: -99 is not one of"},
        {HeadsetCalibrationStateMsg{{}, "h", CalibrationPhase{-5}}, "HeadsetCalibrationStateMsg: -5 is not one of"},
        {HeadsetCalibrationStateMsg{{}, "h", CalibrationPhase{INT_MAX}}, "2147483647 is not one of"},
        {SetClientAssetSyncStateMsg{{}, "h", AssetSyncStatus{99}}, "99 is not one of"},
        {FirmwareUpdateStateMsg{{}, "h", {FirmwareUpdateStatus{77}, 0}}, "77 is not one of"},
        {HeadsetCastControlMsg{{}, CastControlCmd{3}}, "3 is not one of None, Start, Stop"},
    };
    // A message that passes is reported by ADD_FAILURE. An exception of another type is not caught
    // here and fails the test as well, so a general WireError in place of UnknownMemberError would
    // be noticed.
    for (const auto& [message, error] : refused) {
        try {
            DecodeMessage(EncodeMessage(message));
            ADD_FAILURE() << "accepted, but expected: " << error;
        } catch (const UnknownMemberError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(error));
        }
    }

    // These numbers name no member either, yet they must come through a round trip unchanged, down
    // to INT_MIN. The comparison is again between bytes.
    const AnyMsg shown[] = {
        ClientLogMsg{{}, "h", LogEntry{LogLevel{0}, LogScope{40}, "m"}},
        ClientLogMsg{{}, "h", LogEntry{LogLevel{INT_MIN}, LogScope{-1}, "m"}},
        ConnectionControlMsg{{}, ConnectionCmd{7}},
        AssetControlMsg{{}, AssetControlCmd{-3}},
    };
    for (const AnyMsg& message : shown) {
        EXPECT_EQ(EncodeMessage(DecodeMessage(EncodeMessage(message))), EncodeMessage(message)) << MessageText(message);
    }
}

// Signed numbers are folded so that small magnitudes stay short: 0, -1, 1 become 0, 1, 2. So 120
// becomes 240, the last one-byte value, and 121 becomes 242, written F1 02. For 1024 the folded
// value is 2048; less 240 that is 1808, or 7 * 256 + 16, which gives F1 + 7 = F8 and then 10.
// INT_MIN folds to 0xFFFFFFFF.
TEST(Wire, SignedIntegers) {
    const std::pair<int, const char*> cases[] = {{0, "00"},       {1, "02"},          {-1, "01"},
                                                 {100, "C8"},     {120, "F0"},        {121, "F1 02"},
                                                 {1024, "F8 10"}, {2000, "F9 06 B0"}, {INT_MIN, "FB FF FF FF FF"}};
    for (const auto& [value, hex] : cases) ExpectEncoding(value, hex);
    // FC announces five bytes, low one first, here 0x0200000002. The reader keeps the low 32 bits,
    // which are 2, and unfolds them to 1 rather than throwing.
    EXPECT_EQ(WireReader(Hex("FC 02 00 00 00 02")).Read<int>(), 1) << "only the low 32 bits count";
}

// Each pair of neighbours straddles a change of form. Up to 240 the byte is the value; F1 to F8
// carry the value less 240 in two bytes, up to 2287; F9 carries the value less 2288 with the high
// byte first, up to 2288 + 65535 = 67823. From FA on the plain value follows with the low byte
// first, so 67824, which is 0x0108F0, reads F0 08 01.
TEST(Wire, UnsignedIntegersAtTheEdgesOfEachForm) {
    const std::pair<std::uint64_t, const char*> cases[] = {{240, "F0"},
                                                           {241, "F1 01"},
                                                           {2287, "F8 FF"},
                                                           {2288, "F9 00 00"},
                                                           {67823, "F9 FF FF"},
                                                           {67824, "FA F0 08 01"},
                                                           {0xFFFFFF, "FA FF FF FF"},
                                                           {1 << 24, "FB 00 00 00 01"},
                                                           {1ULL << 32, "FC 00 00 00 00 01"},
                                                           {1ULL << 40, "FD 00 00 00 00 00 01"},
                                                           {1ULL << 48, "FE 00 00 00 00 00 00 01"},
                                                           {1ULL << 56, "FF 00 00 00 00 00 00 00 01"}};
    for (const auto& [value, hex] : cases) {
        WireWriter writer;
        writer.WriteVarUInt(value);
        EXPECT_EQ(writer.Bytes(), Hex(hex)) << hex;
        EXPECT_EQ(WireReader(Hex(hex)).ReadVarUInt(), value) << hex;
    }
}

// Lengths are stored as one more than they are, which leaves zero free for null. A null string is
// 00 00 and an empty one 01 00. A vector has no null state in memory, so it is written as 01 when
// empty, but 00 is still read as an empty vector. A bool byte other than 01, such as 7F, also
// reads as true.
TEST(Wire, NullIsNotEmpty) {
    ExpectEncoding(NullableString(), "00 00");
    ExpectEncoding(NullableString(""), "01 00");
    ExpectEncoding(std::vector<std::string>(), "01");
    EXPECT_THAT(WireReader(Hex("00")).Read<std::vector<std::string>>(), testing::IsEmpty());
    EXPECT_TRUE(WireReader(Hex("7F")).Read<bool>());

    // A default state message is its id and eight zero bytes, and an absent sub-state must come
    // back absent rather than default-constructed.
    const WireBytes nothing = Hex("01 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(EncodeMessage(VeloraStateMsg()), nothing);
    EXPECT_FALSE(std::get<VeloraStateMsg>(DecodeMessage(nothing)).TriggerState);
}

// The 16-bit length field holds the size plus one, so 65534 characters fill it with 65535 and one
// more character has no code. Among the packets, 1C 00 is id 28, one past the last message, and
// 'short' puts five bytes behind a length field of FF FF.
TEST(Wire, RefusesWhatDoesNotFit) {
    EXPECT_NO_THROW(DecodeMessage(EncodeMessage(FirmwareVersionMsg{{}, std::string(65534, 'x')})));
    EXPECT_THROW(EncodeMessage(FirmwareVersionMsg{{}, std::string(65535, 'x')}), WireError);
    for (const char* packet : {"00 00", "1C 00", "FF FF", "09 00 01 FB 01 00 00 01", "03 00 01 FF FFFFFFFF FFFFFFFF",
                               "0A 00 FF FF 'short'", "08 00 01 01 00"}) {
        EXPECT_THROW(DecodeMessage(Hex(packet)), WireError) << packet;
    }
}

// The bound that the tablet puts on what a headset sends is only right if the widest message of a kind takes it all.
TEST(Wire, TheLargestMessagesOfAHeadsetTakeTheirBoundExactly) {
    // INT_MIN is used for the numbers since it folds to the largest 32-bit value and so takes the
    // longest form, five bytes. Encoding accepts such numbers for enumerations; it is decoding
    // that refuses unknown members.
    const std::string longest(WireFormat::MaxStringBytes, 'x');
    const LogEntry entry{LogLevel{INT_MIN}, LogScope{INT_MIN}, longest, longest};
    const std::vector<std::pair<AnyMsg, std::size_t>> widest{
        {ClientIdentityMsg{longest, longest, longest, longest, longest},
         LargestPacket(std::type_identity<std::variant<ClientIdentityMsg>>())},
        {ClientLogMsg{{}, longest, entry}, LargestPacket(std::type_identity<AnyCommunicationMsg>())},
        {SetClientBatteryDataRequestMsg{{}, longest, INT_MIN},
         LargestPacket(std::type_identity<std::variant<SetClientBatteryDataRequestMsg>>())},
        {FirmwareUpdateStateMsg{{}, longest, {FirmwareUpdateStatus{INT_MIN}, 1}},
         LargestPacket(std::type_identity<std::variant<FirmwareUpdateStateMsg>>())},
    };
    for (const auto& [message, bound] : widest) EXPECT_EQ(EncodeMessage(message).size(), bound) << MessageName(message);
    // Worked by hand: 2 bytes of id and five strings of 2 + 65534 bytes each give 2 + 5 * 65536 =
    // 327682.
    EXPECT_EQ(LargestPacket(std::type_identity<std::variant<ClientIdentityMsg>>()), 327'682U);
}

// Days count from 30 December 1899. Before that day the whole part is negative but the fraction
// still runs forward through the day, so 06:00 on 29 December is -1.25, not -0.75. Halves and
// quarters of a day are exact in binary, which is why the doubles can be compared for equality.
TEST(Wire, Dates) {
    const std::pair<DateTime, double> cases[] = {{DateTime(1899, 12, 30), 0},
                                                 {DateTime(1899, 12, 29, 6), -1.25},
                                                 {DateTime(2000, 1, 1, 18), 36526.75},
                                                 {DateTime(100, 1, 1), -657434}};
    for (const auto& [date, days] : cases) {
        EXPECT_EQ(ToOleDate(date), days);
        EXPECT_EQ(FromOleDate(days), date);
    }
    // The last representable tick comes back cut to its millisecond instead of being rounded up
    // into the year 10000.
    const DateTime lastMillisecond = DateTime(9999, 12, 31, 23, 59, 59) + std::chrono::milliseconds(999);
    EXPECT_EQ(FromOleDate(ToOleDate(DateTime::FromTicks(DateTime::MaxTicks))), lastMillisecond);
    // A default DateTime gives 0 as well, the number that reads back as 30 December 1899. Dates
    // before the year 100 are refused otherwise.
    EXPECT_EQ(ToOleDate(DateTime()), 0);
    EXPECT_THROW(ToOleDate(DateTime(99, 12, 31)), WireError);
    // Besides NaN and infinity these lie just outside the range. The last one is within a tenth of
    // a millisecond of the end of 31 December 9999 and would round to the next day, so testing the
    // whole part alone is not enough.
    for (const double days : {std::nan(""), HUGE_VAL, -657435.0, 2958466.0, 2958465.9999999995}) {
        EXPECT_THROW(FromOleDate(days), WireError) << days;
    }
}

// The index is the id less one, so samples[16] is message 17. A message without fields prints as
// its bare name.
TEST(Wire, TextForms) {
    const auto samples = SampleMessages();
    EXPECT_EQ(MessageText(samples[16].Message), "ConnectionCmd: Identify, BonjourText: Greetings, please identify!");
    EXPECT_EQ(MessageText(samples[18].Message), "DateTime: 1900-01-01T12:00:00");
    EXPECT_EQ(MessageText(samples[21].Message), "StartFirmwareUpdate");
}

// Logs on both sides name the messages so; an update takes the name of its sub-state.
TEST(Wire, EveryMessageHasItsName) {
    std::vector<std::string_view> names;
    // The views are compared after the loop has ended, so MessageName has to return text that does
    // not belong to the message it is given.
    for (const auto& sample : SampleMessages()) names.push_back(MessageName(sample.Message));
    EXPECT_THAT(names,
                testing::ElementsAre(
                    "VeloraStateMsg", "AssetHostStateUpdateMsg", "DomainStateUpdateMsg", "AudioStateUpdateMsg",
                    "HeadsetStateUpdateMsg", "VehicleStateUpdateMsg", "EnvironmentStateUpdateMsg",
                    "LocalizationStateUpdateMsg", "TriggerStateUpdateMsg", "SetVehicleExteriorColorRequestMsg",
                    "SetClientBatteryDataRequestMsg", "SetClientPoseRequestMsg", "SetClientAssetSyncStateMsg",
                    "SetClientAssetSyncProgressMsg", "SetTriggerDurationRequestMsg", "SetTriggerActiveRequestMsg",
                    "ConnectionControlMsg", "HeadsetCastControlMsg", "ServerDateTimeMsg", "HeadsetCalibrateSpace",
                    "AssetControlMsg", "StartFirmwareUpdate", "ClientIdentityMsg", "ClientLogMsg",
                    "HeadsetCalibrationStateMsg", "FirmwareVersionMsg", "FirmwareUpdateStateMsg"));
}

const std::string RequestUpToNumber =
    "'CORVANE1' 02 00 'h' 02 00 'n' 09 00 '10.0.0.7' 02 00 '1' 01 00 02 01 00 00 00 00 00 00 ";

// The status takes four bytes and the error is a string after it, so the failed request differs
// from the plain one by 05 00 00 00 and 02 00 'e'.
TEST(DiscoveryRecords, HaveTheirBytes) {
    DiscoveryRequest request = SampleRequest("h", "1");
    EXPECT_EQ(WriteDiscoveryRequest(request), Hex(RequestUpToNumber + "00 00 00 00 00 00 00 01"));
    const WireBytes failed = Hex(RequestUpToNumber + "05 00 00 00 02 00 'e' 00 01");
    request.UpdateStatus = UpdateStatus::Failed;
    request.UpdateError = "e";
    EXPECT_EQ(WriteDiscoveryRequest(request), failed);
    EXPECT_EQ(WriteDiscoveryRequest(ReadDiscoveryRequest(failed).value()), failed);

    const DiscoveryResponse response = SampleResponse("enet://t:7777", "1");
    const WireBytes bytes =
        Hex("'CORVANE1' 0E 00 'enet://t:7777' FEFFFFFF FFFFFFFF 04 00 'App' 07 00 'Tablet' 02 00 '1' 01 00 01 00");
    EXPECT_EQ(WriteDiscoveryResponse(response), bytes);
    EXPECT_EQ(ReadDiscoveryResponse(bytes), response);
}

TEST(DiscoveryRecords, WhatIsCutOffTakesDefaults) {
    LogCapture log;
    // A record whose opening mark is too short or differs in its last character belongs to someone
    // else: it gives no value and must not log.
    EXPECT_FALSE(ReadDiscoveryRequest(Hex("'CORVANE'")));
    EXPECT_FALSE(ReadDiscoveryResponse(Hex("'CORVANE2' 01 00")));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());

    // Holds one of the four bytes of the status. The fields read before the cut stay, while the
    // status falls back to None instead of becoming Failed from the lone 05, and exactly one
    // warning is logged.
    const DiscoveryRequest request = ReadDiscoveryRequest(Hex(RequestUpToNumber + "05")).value();
    EXPECT_EQ(request, SampleRequest("h", "1"));
    EXPECT_EQ(request.UpdateStatus, UpdateStatus::None);
    EXPECT_EQ(request.UpdateError, "");
    EXPECT_FALSE(request.SupportsRawApkUpdate);
    EXPECT_EQ(log.Count("An exception occurred while reading DiscoverRequest. Error: "), 1);

    const auto withUri = [](const char* uri) {
        return *ReadDiscoveryResponse(WriteDiscoveryResponse(SampleResponse(uri, "1")));
    };
    // A blank address counts as none, without a warning, and the other fields survive. A malformed
    // one discards the whole response: no scheme, no host, a port above 65535 and a space in the
    // port each give a default response and one warning, hence the count of 4 below.
    EXPECT_EQ(withUri("  ").Uri, std::nullopt);
    EXPECT_EQ(withUri("  ").AppName, "App");
    for (const char* malformed : {"tablet", "enet://:1", "enet://t:65536", "enet://t:7 7"}) {
        EXPECT_EQ(withUri(malformed), DiscoveryResponse()) << malformed;
    }
    EXPECT_EQ(log.Count("An exception occurred while reading DiscoveryResponse. Error: "), 4);
}

// Anyone may send such records as fast as they like: the warnings count among the lines of the sender's address.
TEST(DiscoveryRecords, AFloodOfCutRecordsWarnsOnlyWithinItsSendersBudget) {
    const ManualTime time;
    LogCapture log;
    const auto burst = static_cast<int>(OutsideLog::AddressLimits.Burst);
    // Sends ten records more than the budget holds. Exactly `burst` warnings may appear, which
    // depends on no new budget being granted while the loop runs.
    for (int count = 0; count < burst + 10; ++count) ReadDiscoveryRequest(Hex(RequestUpToNumber + "05"), "127.0.0.9");
    EXPECT_EQ(log.Count("An exception occurred while reading DiscoverRequest. Error: "), burst);
    // A different address still gets its warning although the first has used up its own budget.
    ReadDiscoveryResponse(Hex("'CORVANE1' 01"), "127.0.0.10");
    EXPECT_EQ(log.Count("An exception occurred while reading DiscoveryResponse. Error: "), 1);
}

}  // namespace
}  // namespace corvane
