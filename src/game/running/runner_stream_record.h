#pragma once

#include <string_view>

#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"

namespace game {

/// What the simulating device streams of a runner after his moves, in one byte: his gloves, whether he is the batter,
/// the base he stands on and his state in the match.
struct RunnerStreamRecord {
    static constexpr std::string_view kStreamName = "runner";
    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        using State = Runner::eActiveState;
        fields.Bits8([&](auto& bits) {
            bits.Flag(self.hasGloves);
            bits.Flag(self.isBatting);
            // The base counts from 1, so that 0 is none.
            bits.InRange(self.base, 3, 1, eBaseType::ke_None, eBaseType::ke_HomePlate, "base");
            bits.InRange(self.state, 3, 0, State::Invalid, State::Retired, "runner's state");
        });
    }

    bool hasGloves = false;
    bool isBatting = false;
    eBaseType base = eBaseType::ke_None;
    Runner::eActiveState state = Runner::eActiveState::Invalid;
};

}  // namespace game
