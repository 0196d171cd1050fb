/*
 * Passes hit results to BattingRumble and checks which vibration it requests. An activator handed
 * to it appends requests to a vector that the test owns, and checks the controller number on the
 * way. The tests then compare that vector with the expected requests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/ball/hit/batting_rumble.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/hit_constants.h"

namespace game {
namespace {

/// Keeps what the vibration service would have been asked for.
class RecordingActivator : public IRumbleActivator {
public:
    RecordingActivator(std::vector<RumbleAmount>& asked, std::uint64_t controllerNumber)
        : _asked(asked), _controllerNumber(controllerNumber) {}

    void ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount, const HitConstants&) override {
        EXPECT_EQ(controllerNumber, _controllerNumber);
        _asked.push_back(rumbleAmount);
    }

private:
    // A reference, because BattingRumble owns the activator while the test reads the requests from
    // its own vector, which must outlive it.
    std::vector<RumbleAmount>& _asked;
    std::uint64_t _controllerNumber;
};

TEST(BattingRumble, TheContactChoosesTheVibrationAndABuntIsAlwaysSolid) {
    struct Case {
        HitQuality quality;
        bool isBunt;
        std::optional<RumbleAmount> rumble;
    };
    // The two Bad rows differ only in the bunt flag, so they show it overriding the quality.
    const Case cases[] = {
        {HitQuality::Good, false, RumbleAmount::ShortSolidSatisfying},
        {HitQuality::Okay, false, RumbleAmount::Mix},
        {HitQuality::Bad, false, RumbleAmount::HarshDissipating},
        {HitQuality::Bad, true, RumbleAmount::ShortSolidSatisfying},
        {HitQuality::Count, false, std::nullopt},
    };
    const HitConstants constants;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.quality));
        std::vector<RumbleAmount> asked;
        BattingRumble rumble;
        rumble.rumbleActivator = std::make_unique<RecordingActivator>(asked, 1u);
        DerbyHitInfoData hit;
        hit.hitQuality = c.quality;
        rumble.InterpretHitResult(&hit, constants, 1, c.isBunt);
        // Comparing whole vectors also catches a repeated request; nullopt expects an empty one.
        EXPECT_EQ(asked, c.rumble ? std::vector{*c.rumble} : std::vector<RumbleAmount>{});
    }
}

TEST(BattingRumble, ABuntNeedsNoHitAndANegativeControllerKeepsItsSign) {
    const HitConstants constants;
    std::vector<RumbleAmount> asked;
    BattingRumble rumble;
    // Widened with its sign, -1 sets all 64 bits; passing through 32 unsigned bits would give
    // 4294967295 and fail the activator's check.
    rumble.rumbleActivator = std::make_unique<RecordingActivator>(asked, ~std::uint64_t{0});
    rumble.InterpretHitResult(nullptr, constants, -1, true);
    EXPECT_EQ(asked, std::vector{RumbleAmount::ShortSolidSatisfying});

    // A swing that lost its hit asks for nothing.
    rumble.InterpretHitResult(nullptr, constants, -1, false);
    // The one entry left is the bunt's.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace game
