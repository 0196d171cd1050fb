/*
 * Decodes arbitrary bytes as a packet and aborts if an accepted packet cannot be decoded again
 * once encoded.
 */
#include "engine/net/packet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::Packet> packet = engine::DecodePacket({data, size});
    if (packet && !engine::DecodePacket(engine::EncodePacket(*packet))) {
        std::abort();
    }
    return 0;
}
