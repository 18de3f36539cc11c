/*
 * Writes and reads both datagrams through shared templates, with each record's Fields deciding
 * what is sent and in which order. Since writer and reader walk the same fields, adding, removing
 * or moving one changes the format on both sides, and a peer of another version then reads
 * different bytes. Reading checks the handshake, then fills the record field by field.
 */
#include "net/discovery/discovery_codec.h"

#include <algorithm>

#include "core/logging/outside_log.h"
#include "core/utilities/string_extensions.h"
#include "net/network_log.h"
#include "net/server_uri.h"
#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace corvane {
namespace {

// Unlike a message's, the integers of these records have a fixed width.
template <class T>
concept FixedWidth = std::is_same_v<T, std::int64_t> || std::is_enum_v<T>;

// An integer takes 8 bytes and an enum the size of its underlying type, so changing that type
// changes the format.
template <class Field>
void WriteField(WireWriter& writer, const Field& field) {
    if constexpr (FixedWidth<Field>) {
        writer.WriteFixed(static_cast<std::uint64_t>(field), sizeof field);
    } else {
        writer.Write(field);
    }
}

// The fields change only when they have been read whole.
template <class Field>
void ReadField(WireReader& reader, Field& field) {
    if constexpr (FixedWidth<Field>) {
        field = static_cast<Field>(static_cast<std::int64_t>(reader.ReadFixed(sizeof field)));
    } else {
        field = reader.Read<Field>();
    }
}

void ReadRecord(WireReader& reader, DiscoveryRequest& request) {
    request.UpdateError = "";  // Cut off, it is empty like every other text.
    // The comma fold reads from left to right. If the third field throws, the first two keep what
    // was read and the later ones are not touched.
    std::apply([&](auto&... fields) { (ReadField(reader, fields), ...); }, DiscoveryRequest::Fields(request));
}

void ReadRecord(WireReader& reader, DiscoveryResponse& response) {
    // The URI comes first and is handled apart: blank text leaves it unset, and other text is
    // parsed and written out again, so that callers see one normal form. Should the parsing throw,
    // the fields after it stay unread.
    const auto read = [&](std::optional<std::string>& uri, auto&... otherFields) {
        const auto text = reader.Read<std::string>();
        if (!StringExtensions::IsBlank(text)) uri = ServerUri::Parse(text).ToString();
        (ReadField(reader, otherFields), ...);
    };
    std::apply(read, DiscoveryResponse::Fields(response));
}

WireBytes WriteDatagram(const auto& fields) {
    WireWriter writer;
    // Written letter by letter without a length, so the datagram begins with exactly the 8 bytes
    // that ReadDatagram compares.
    for (const char letter : VeloraDiscoverySecret) writer.WriteFixed(letter, 1);
    std::apply([&](const auto&... each) { (WriteField(writer, each), ...); }, fields);
    return writer.Bytes();
}

template <class Record>
std::optional<Record> ReadDatagram(std::span<const std::uint8_t> datagram, std::string_view recordName,
                                   std::string_view senderAddress) {
    const std::size_t length = VeloraDiscoverySecret.size();
    // The size comes first, because taking the first 8 bytes of a shorter span is undefined. A
    // datagram of 5 bytes is refused here, while one of exactly 8 passes with nothing left for the
    // record.
    if (datagram.size() < length || !std::ranges::equal(datagram.first(length), VeloraDiscoverySecret))
        return std::nullopt;

    WireReader reader(datagram.subspan(length));
    // Declared outside the try block, so that the fields read before an exception survive it and
    // are returned.
    Record record;
    try {
        ReadRecord(reader, record);
    } catch (const std::exception& error) {
        OutsideLog::Write(senderAddress, [&] {
            NetworkLog::Warning("An exception occurred while reading {0}. Error: {1}", recordName, error);
        });
    }
    return record;
}

}  // namespace

WireBytes DiscoveryRequestExtensions::WriteDiscoveryRequest(const DiscoveryRequest& request) {
    return WriteDatagram(DiscoveryRequest::Fields(request));
}

std::optional<DiscoveryRequest> DiscoveryRequestExtensions::ReadDiscoveryRequest(std::span<const std::uint8_t> datagram,
                                                                                 std::string_view senderAddress) {
    return ReadDatagram<DiscoveryRequest>(datagram, "DiscoverRequest", senderAddress);
}

WireBytes DiscoveryResponseExtensions::WriteDiscoveryResponse(const DiscoveryResponse& response) {
    return WriteDatagram(DiscoveryResponse::Fields(response));
}

std::optional<DiscoveryResponse> DiscoveryResponseExtensions::ReadDiscoveryResponse(
    std::span<const std::uint8_t> datagram, std::string_view senderAddress) {
    return ReadDatagram<DiscoveryResponse>(datagram, "DiscoveryResponse", senderAddress);
}

}  // namespace corvane
