/*
 * Builds a list of malformed or extreme packets from the protocol's own message types. For each
 * alternative of AnyMsg it takes the default message, damages its encoded bytes in several ways,
 * and then encodes copies whose fields were all distorted. The first kind tests the framing, while
 * the second is framed correctly and carries wrong values past the decoder. Because it walks the
 * variant, a new message type is covered without a change here. The result depends only on the
 * arguments and the generator's state, so an equal seed gives equal packets.
 */
#include "hostile/bad_packets.h"

#include <limits>
#include <optional>

#include "net/wire/message_codec.h"

namespace corvane::Bench {
namespace {

// The ways in which every field of a message goes wrong at once.
enum class Distortion { Forging, Largest, Smallest, Strange };
// The enumerators also index the value tables in Distorter, so their order and number have to
// match the four entries there.
constexpr std::array Distortions{Distortion::Forging, Distortion::Largest, Distortion::Smallest, Distortion::Strange};

// These have to stay unused by the protocol: a message given one of them would turn its packet
// into a malformed known one.
constexpr std::array<std::uint16_t, 5> UnknownIds{0, 28, 29, 255, 0xFFFF};

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
constexpr bool IsVector = false;
template <class T>
constexpr bool IsVector<std::vector<T>> = true;

// Overwrites a value according to its type and calls itself for whatever the value contains. A
// type that fits no branch keeps its value.
struct Distorter {
    Distortion Kind;
    const std::string& ForgedLine;

    template <class T>
    void operator()(T& value) const {
        // Has to come before the integral branch, since bool counts as an integral type too.
        if constexpr (std::is_same_v<T, bool>) {
            value = Kind != Distortion::Smallest;
        } else if constexpr (std::is_enum_v<T>) {
            constexpr std::array Values{12345, std::numeric_limits<int>::max(), -1, 1 << 30};
            value = static_cast<T>(Values.at(static_cast<std::size_t>(Kind)));
        } else if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            // For an int16 this gives 32767, 32767, -32768 and -1; for a uint8 it gives 255, 255,
            // 0 and 255.
            constexpr std::array<T, 4> Values{Limits::max(), Limits::max(), Limits::min(), static_cast<T>(-1)};
            value = Values.at(static_cast<std::size_t>(Kind));
        } else if constexpr (std::is_floating_point_v<T>) {
            using Limits = std::numeric_limits<T>;
            constexpr std::array<T, 4> Values{Limits::quiet_NaN(), Limits::max(), -Limits::infinity(),
                                              Limits::denorm_min()};
            value = Values.at(static_cast<std::size_t>(Kind));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Text();
        } else if constexpr (IsOptional<T>) {
            // Only Smallest leaves it empty. The others create a value even where there was none,
            // so its contents are distorted as well.
            if (Kind == Distortion::Smallest) {
                value.reset();
            } else {
                (*this)(value.emplace());
            }
        } else if constexpr (IsVector<T>) {
            value.resize(Kind == Distortion::Smallest ? 0 : 2);
            for (auto& each : value) (*this)(each);
        } else if constexpr (WireRecord<T>) {
            // Fields yields references, so the writes land in the message itself, at any depth of
            // nested records.
            std::apply([this](auto&... fields) { ((*this)(fields), ...); }, T::Fields(value));
        } else if constexpr (requires { value.x = value.y = value.z; }) {
            (*this)(value.x);
            (*this)(value.y);
            (*this)(value.z);
        }
    }

    std::string Text() const {
        switch (Kind) {
            // The line breaks on both sides make the forged line stand alone wherever the text is
            // written out unescaped.
            case Distortion::Forging: return "ok\n" + ForgedLine + "\r\n";
            case Distortion::Largest: {
                std::string text(8000, 'x');
                // Every 97th character becomes a control byte. As 97 % 32 is 1, they count up 0,
                // 1, 2 and so on, and the 83 places cover all 32, the zero byte included.
                for (std::size_t at = 0; at < text.size(); at += 97) text[at] = static_cast<char>(at % 32);
                return text;
            }
            case Distortion::Smallest: return "";
            // Joins a relative path, a terminal escape, bytes that are not valid UTF-8, format
            // placeholders and markup.
            case Distortion::Strange: return "../../persistent/config.ini;\x1b[2J\xff\xfe%s%n{0}<b>";
        }
        return {};
    }
};

template <std::size_t... Index>
std::vector<AnyMsg> OneOfEach(std::index_sequence<Index...>) {
    return {AnyMsg(std::in_place_index<Index>)...};
}

// The id goes first, low byte before high: 28 becomes 0x1C, 0x00.
WireBytes WithId(std::uint16_t id, std::initializer_list<std::uint8_t> body) {
    WireBytes packet{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)};
    packet.insert(packet.end(), body);
    return packet;
}

void AddEncoded(std::vector<WireBytes>& packets, const AnyMsg& message) {
    try {
        packets.push_back(EncodeMessage(message));
    } catch (const WireError&) {
        // The writer refuses it; the bytes are sent in other forms.
    }
}

}  // namespace

std::vector<WireBytes> BadPackets(const std::string& clientId, const std::string& forgedLine, std::mt19937& random) {
    // Both are shorter than the two bytes of an id.
    std::vector<WireBytes> packets{{}, {0x01}};
    for (const std::uint16_t id : UnknownIds) packets.push_back(WithId(id, {0x01, 0x02, 0x03}));

    for (const AnyMsg& plain : OneOfEach(std::make_index_sequence<std::variant_size_v<AnyMsg>>())) {
        const WireBytes bytes = EncodeMessage(plain);
        const auto id = static_cast<std::uint16_t>(MessageId(plain));
        // Skipped for a message without a body, where the cut would go into the id instead.
        if (bytes.size() > 2) packets.emplace_back(bytes.begin(), bytes.end() - 1);
        WireBytes trailing = bytes;
        trailing.insert(trailing.end(), {0x00, 0xFF, 0x7F});
        packets.push_back(trailing);
        // A text or an array that claims far more than follows.
        packets.push_back(WithId(id, {0xFF, 0xFF, 'a', 'b'}));
        packets.push_back(WithId(id, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
        WireBytes noise = WithId(id, {});
        for (int count = 0; count < 24; ++count) noise.push_back(static_cast<std::uint8_t>(random()));
        packets.push_back(noise);

        for (const Distortion kind : Distortions) {
            AnyMsg message = plain;
            std::visit(Distorter{kind, forgedLine}, message);
            AddEncoded(packets, message);
            // The same values from a sender that names itself, so that they reach what handles them.
            std::visit(
                [&](auto& each) {
                    // Decided at compile time for each message type. `each` refers into `message`,
                    // so encoding the whole again includes the new id.
                    if constexpr (requires { each.ClientId = clientId; }) {
                        each.ClientId = clientId;
                        AddEncoded(packets, message);
                    }
                },
                message);
        }
    }
    return packets;
}

}  // namespace corvane::Bench
