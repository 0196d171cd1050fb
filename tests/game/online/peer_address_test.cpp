/*
 * Checks PeerAddress::Parse against a table of typed texts, each paired with the host and port it
 * must give or with nothing.
 */
#include "game/online/peer_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

struct AddressCase {
    const char* typed;
    // Empty means the text must be refused; without a colon the port given to Parse is expected.
    std::optional<PeerAddress> expected;
};

TEST(PeerAddressTest, ReadsWhatAPersonTypesAndRefusesWhatNoMachineIsCalled) {
    constexpr int kPort = 25000;
    const AddressCase cases[] = {
        {"127.0.0.1", PeerAddress{"127.0.0.1", kPort}},
        {"  192.168.1.20:25001 ", PeerAddress{"192.168.1.20", 25001}},
        {"ballpark-3.local", PeerAddress{"ballpark-3.local", kPort}},
        {"", std::nullopt},
        {":25000", std::nullopt},
        {"127.0.0.1:", std::nullopt},
        {"127.0.0.1:0", std::nullopt},
        {"127.0.0.1:65536", std::nullopt},
        {"127.0.0.1:80x", std::nullopt},
        {"127.0.0.1:-5", std::nullopt},
        {"a b", std::nullopt},
        {"host;rm", std::nullopt},
        {"host/../x", std::nullopt},
        {"[::1]:25000", std::nullopt},
    };
    for (const AddressCase& each : cases) {
        EXPECT_EQ(PeerAddress::Parse(each.typed, kPort), each.expected) << "\"" << each.typed << "\"";
    }
    // The letter itself is accepted in a host name, as ballpark-3.local shows, so only the length
    // can be the reason here.
    EXPECT_FALSE(PeerAddress::Parse(std::string(300, 'a'), kPort));
}

}  // namespace
}  // namespace game
