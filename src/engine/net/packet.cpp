/*
 * Turns packets into bytes and back. EncodePacket writes a kind byte and then the body with
 * PacketWriter; DecodePacket reads the kind and picks the reader function for that body. The two
 * sides share no description of the layout, so each Write overload and its reader must handle the
 * same fields in the same order. The readers don't stop at a fault: PacketReader remembers it, and
 * DecodePacket throws the result away at the end.
 */
#include "engine/net/packet.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

// Limits how many arguments or view ids a reader accepts, so a forged count cannot make it
// allocate a huge list.
constexpr std::uint32_t kMaxPacketListLength = 255;

/// Appends little-endian values.
class PacketWriter {
public:
    // Keeps the low eight bits only, which Write below relies on when it passes a shifted word.
    void Byte(std::size_t value) { _bytes.push_back(static_cast<std::uint8_t>(value)); }

    void Write(std::uint32_t value) {
        // Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(value >> shift);
        }
    }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    // Sends the exact bits, so a float arrives unchanged.
    void Write(float value) { Write(std::bit_cast<std::uint32_t>(value)); }
    void Write(bool value) { Byte(value ? 1 : 0); }
    void Write(NetworkViewId id) { Write(id.value); }
    void Write(const std::string& text) { Block(text); }

    void Write(const Vec3& value) {
        Write(value.x);
        Write(value.y);
        Write(value.z);
    }

    void Write(const CallPacket& call) {
        Write(call.view);
        Write(call.name);
        Count(call.arguments.size());
        for (const RemoteArgument& argument : call.arguments) {
            // The variant's index tells the reader which type follows; WireArgument has to list
            // the types in that same order.
            Byte(argument.index());
            std::visit([this](const auto& value) { Write(value); }, argument);
        }
    }

    void Write(const InstantiatePacket& packet) {
        Write(packet.templatePath);
        Write(packet.position);
        // w goes first and then x, y and z, as ReadInstantiatePacket expects.
        Write(packet.rotation.w);
        Write(Vec3(packet.rotation.x, packet.rotation.y, packet.rotation.z));
        Byte(static_cast<std::size_t>(packet.group));
        Count(packet.views.size());
        for (NetworkViewId view : packet.views) {
            Write(view);
        }
    }

    void Write(const DestroyPacket& packet) { Write(packet.view); }

    void Write(const StreamPacket& packet) {
        Write(packet.view);
        Block(packet.bytes);
    }

    // Leaves the writer without its bytes, so it is the last call on it.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    void Count(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }

    template <class Bytes>
    void Block(const Bytes& bytes) {
        // The length goes ahead of the bytes, as a whole word even for short text: "RPC_A" takes 4
        // + 5 = 9 bytes.
        Count(bytes.size());
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }

    std::vector<std::uint8_t> _bytes;
};

/// Reads what `PacketWriter` wrote. After the first fault every read gives zero and `IsWhole` stays false.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    // Bytes left over are a fault as well, so a packet with anything appended is refused.
    bool IsWhole() const { return !_failed && _rest.empty(); }
    // A fault sticks: a later condition that holds does not clear it.
    void Require(bool condition) { _failed = _failed || !condition; }

    // Gives a view into the input, not a copy, so the input must outlive it. The length is checked
    // before the span is cut, and asking for too much takes nothing.
    std::span<const std::uint8_t> Take(std::size_t count) {
        Require(count <= _rest.size());
        if (_failed) {
            return {};
        }
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t Byte() {
        const auto bytes = Take(1);
        return bytes.empty() ? 0 : bytes[0];
    }

    std::uint32_t Word() {
        std::uint32_t value = 0;
        int shift = 0;
        // With fewer than four bytes left Take gives none, so the result is 0 and not a partial
        // number.
        for (std::uint8_t byte : Take(sizeof(value))) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    std::uint32_t Count(std::size_t limit) {
        const std::uint32_t count = Word();
        Require(count <= limit);
        // Gives 0 after a fault, so callers can resize or loop on the result without checking it.
        return _failed ? 0 : count;
    }

    float Number() {
        const auto value = std::bit_cast<float>(Word());
        // NaN and infinity are refused here, which keeps them out of positions, rotations and call
        // arguments alike.
        Require(std::isfinite(value));
        return value;
    }

    Vec3 Vector() {
        // Read in separate statements, because the order of the reads is the order on the wire.
        const float x = Number();
        const float y = Number();
        const float z = Number();
        return {x, y, z};
    }

    std::string Text() {
        // The limit alone doesn't prove that the bytes are there; Take checks the count against
        // what is left.
        const auto bytes = Take(Count(kMaxPacketBytes));
        return {bytes.begin(), bytes.end()};
    }

    NetworkViewId View() { return {Word()}; }

private:
    std::span<const std::uint8_t> _rest;
    bool _failed = false;
};

// The values are the indices that the writer takes from the variants, so adding or moving an
// alternative there means the same change here.
enum class WireArgument : std::uint8_t { Signed, Unsigned, Number, Flag, Text, View, Vector };
enum class WirePacket : std::uint8_t { Call, Instantiate, Destroy, Stream };

RemoteArgument ReadRemoteArgument(PacketReader& reader) {
    // The byte can hold a value that no case names. The switch then falls through to the Require
    // below, which fails the packet.
    switch (static_cast<WireArgument>(reader.Byte())) {
        case WireArgument::Signed:
            return static_cast<std::int32_t>(reader.Word());
        case WireArgument::Unsigned:
            return reader.Word();
        case WireArgument::Number:
            return reader.Number();
        case WireArgument::Flag:
            // Any value but zero counts as true, though the writer sends only 1.
            return reader.Byte() != 0;
        case WireArgument::Text:
            return reader.Text();
        case WireArgument::View:
            return reader.View();
        case WireArgument::Vector:
            return reader.Vector();
    }
    reader.Require(false);
    return {};
}

CallPacket ReadCallPacket(PacketReader& reader) {
    CallPacket call;
    call.view = reader.View();
    call.name = reader.Text();
    // After a fault the count is 0, so the loop doesn't run and an empty list comes back.
    call.arguments.resize(reader.Count(kMaxPacketListLength));
    for (RemoteArgument& argument : call.arguments) {
        argument = ReadRemoteArgument(reader);
    }
    return call;
}

InstantiatePacket ReadInstantiatePacket(PacketReader& reader) {
    InstantiatePacket packet;
    packet.templatePath = reader.Text();
    packet.position = reader.Vector();
    // Kept in locals, since the order in which a constructor's arguments are evaluated is not
    // fixed.
    const float w = reader.Number();
    const Vec3 axis = reader.Vector();
    packet.rotation = Quat(w, axis.x, axis.y, axis.z);
    packet.group = reader.Byte();
    // A byte cannot be negative, so the upper bound is enough to make the group valid.
    reader.Require(packet.group < kNetworkGroupCount);
    packet.views.resize(reader.Count(kMaxPacketListLength));
    for (NetworkViewId& view : packet.views) {
        view = reader.View();
    }
    return packet;
}

StreamPacket ReadStreamPacket(PacketReader& reader) {
    const NetworkViewId view = reader.View();
    const auto bytes = reader.Take(reader.Count(kMaxStreamBytes));
    // Copies the bytes, so the packet no longer depends on the received buffer.
    return {view, {bytes.begin(), bytes.end()}};
}

std::optional<Packet> ReadAnyPacket(PacketReader& reader) {
    switch (static_cast<WirePacket>(reader.Byte())) {
        case WirePacket::Call:
            return ReadCallPacket(reader);
        case WirePacket::Instantiate:
            return ReadInstantiatePacket(reader);
        case WirePacket::Destroy:
            return DestroyPacket{reader.View()};
        case WirePacket::Stream:
            return ReadStreamPacket(reader);
    }
    // An unknown kind gives no packet. A lone byte of this sort would pass IsWhole, so the empty
    // result is what refuses it.
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodePacket(const Packet& packet) {
    PacketWriter writer;
    // A DestroyPacket for view 3 becomes five bytes: 02 for the kind, then 03 00 00 00.
    writer.Byte(packet.index());
    std::visit([&writer](const auto& body) { writer.Write(body); }, packet);
    return writer.Take();
}

std::optional<Packet> DecodePacket(std::span<const std::uint8_t> bytes) {
    PacketReader reader(bytes);
    std::optional<Packet> packet = ReadAnyPacket(reader);
    // Checked only after the body is read, as a fault or leftover bytes can show up as late as the
    // last field.
    return reader.IsWhole() ? packet : std::nullopt;
}

}  // namespace engine
