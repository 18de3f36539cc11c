#include "net/wire/message_codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "net/wire/message_text.h"
#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace corvane {
namespace {

template <class... Messages>
constexpr auto MakeBodyReaders(std::type_identity<std::variant<Messages...>>) {
    return std::array{+[](WireReader& reader) { return AnyMsg(reader.Read<Messages>()); }...};
}

constexpr auto BodyReaders = MakeBodyReaders(std::type_identity<AnyMsg>());

// The enumerations that may hold any number on the wire: a log entry's level and scope are shown as their numbers,
// and the client answers an unknown connection or asset command with a warning. Every other enumeration is acted on
// where it arrives, so a message with a number that names none of its members is refused whole.
template <class Enumeration>
constexpr bool MayHoldAnyNumber =
    std::is_same_v<Enumeration, LogLevel> || std::is_same_v<Enumeration, LogScope> ||
    std::is_same_v<Enumeration, ConnectionCmd> || std::is_same_v<Enumeration, AssetControlCmd>;

// The first enumeration field, in wire order, whose number names none of its members.
template <class T>
std::optional<std::string> UnknownMember(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (!MayHoldAnyNumber<T>) {
            const auto members = EnumTableOf(value).Members();
            const auto number = static_cast<std::int64_t>(value);
            if (std::ranges::none_of(members, [&](const auto& member) { return member.Value == number; })) {
                std::vector<std::string_view> names;
                for (const auto& member : members) names.push_back(member.Name);
                return fmt::format("{} is not one of {}", number, fmt::join(names, ", "));
            }
        }
    } else if constexpr (WireRecord<T>) {
        std::optional<std::string> found;
        std::apply([&](const auto&... fields) { return ((found = UnknownMember(fields)) || ...); }, T::Fields(value));
        return found;
    } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
        for (const auto& element : value) {
            if (auto found = UnknownMember(element)) return found;
        }
    } else if constexpr (requires { value.has_value(); }) {
        if (value) return UnknownMember(*value);
    }
    return std::nullopt;
}

}  // namespace

int MessageId(const AnyMsg& message) {
    return static_cast<int>(message.index()) + 1;
}

WireBytes EncodeMessage(const AnyMsg& message) {
    WireWriter writer;
    writer.WriteFixed(MessageId(message), MessageIdBytes);
    std::visit([&](const auto& body) { writer.Write(body); }, message);
    return writer.Bytes();
}

AnyMsg DecodeMessage(std::span<const std::uint8_t> packet) {
    WireReader reader(packet);
    const std::size_t id = reader.ReadFixed(MessageIdBytes);
    if (id < 1 || id > BodyReaders.size()) throw WireError(fmt::format("Unknown message id {}", id));
    AnyMsg message = BodyReaders[id - 1](reader);
    // A body that goes on was written by another build, and what it meant cannot be known.
    if (reader.RemainingBytes() > 0) {
        throw WireError(fmt::format("{} has {} bytes after its end", MessageName(message), reader.RemainingBytes()));
    }
    if (const auto unknown = std::visit([](const auto& body) { return UnknownMember(body); }, message)) {
        throw UnknownMemberError(fmt::format("{}: {}", MessageName(message), *unknown));
    }
    return message;
}

}  // namespace corvane
