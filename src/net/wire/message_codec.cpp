#include "net/wire/message_codec.h"

#include <fmt/format.h>

#include <array>

#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace corvane {
namespace {

constexpr std::size_t IdWidth = 2;

template <class... Messages>
constexpr auto MakeBodyReaders(std::type_identity<std::variant<Messages...>>) {
    return std::array{+[](WireReader& reader) { return AnyMsg(reader.Read<Messages>()); }...};
}

constexpr auto BodyReaders = MakeBodyReaders(std::type_identity<AnyMsg>());

}  // namespace

int MessageId(const AnyMsg& message) {
    return static_cast<int>(message.index()) + 1;
}

WireBytes EncodeMessage(const AnyMsg& message) {
    WireWriter writer;
    writer.WriteFixed(MessageId(message), IdWidth);
    std::visit([&](const auto& body) { writer.Write(body); }, message);
    return writer.Bytes();
}

AnyMsg DecodeMessage(std::span<const std::uint8_t> packet) {
    WireReader reader(packet);
    const std::size_t id = reader.ReadFixed(IdWidth);
    if (id < 1 || id > BodyReaders.size()) throw WireError(fmt::format("Unknown message id {}", id));
    return BodyReaders[id - 1](reader);
}

}  // namespace corvane
