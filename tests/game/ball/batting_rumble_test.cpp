#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/ball/hit/batting_rumble.h"
#include "game/ball/types/hit_constants.h"

namespace game {
namespace {

/// Keeps what the vibration service would have been asked for.
class RecordingActivator : public IRumbleActivator {
public:
    explicit RecordingActivator(std::vector<RumbleAmount>& asked) : _asked(asked) {}

    void ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount, const HitConstants&) override {
        EXPECT_EQ(controllerNumber, 1u);
        _asked.push_back(rumbleAmount);
    }

private:
    std::vector<RumbleAmount>& _asked;
};

TEST(BattingRumble, TheContactChoosesTheVibrationAndABuntIsAlwaysSolid) {
    struct Case {
        HitQuality quality;
        bool isBunt;
        std::optional<RumbleAmount> rumble;
    };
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
        rumble.rumbleActivator = std::make_unique<RecordingActivator>(asked);
        rumble.InterpretHitResult(c.quality, constants, 1, c.isBunt);
        EXPECT_EQ(asked, c.rumble ? std::vector{*c.rumble} : std::vector<RumbleAmount>{});
    }
}

}  // namespace
}  // namespace game
