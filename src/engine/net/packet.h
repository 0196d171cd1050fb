#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/remote_argument.h"

namespace engine {

inline constexpr std::size_t kMaxStreamBytes = 1024;
inline constexpr std::size_t kMaxPacketBytes = std::size_t{1} << 20;
inline constexpr int kNetworkGroupCount = 32;

struct CallPacket {
    NetworkViewId view;
    std::string name;
    RemoteArguments arguments;
};

struct InstantiatePacket {
    std::string templatePath;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int group = 0;
    /// One id for each network view of the template, in tree order.
    std::vector<NetworkViewId> views;
};

struct DestroyPacket {
    NetworkViewId view;
};

struct StreamPacket {
    NetworkViewId view;
    std::vector<std::uint8_t> bytes;
};

/// One message between the two peers. The order of the alternatives is part of the wire format.
using Packet = std::variant<CallPacket, InstantiatePacket, DestroyPacket, StreamPacket>;

std::vector<std::uint8_t> EncodePacket(const Packet& packet);

/// Gives nothing for bytes that are cut short, too long or out of range.
std::optional<Packet> DecodePacket(std::span<const std::uint8_t> bytes);

}  // namespace engine
