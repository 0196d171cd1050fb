#include "game/ball/hit/batting_rumble.h"

#include <optional>

#include "game/ball/hit/hit_records.h"
#include "game/boot/records/global_data.h"

namespace game {
namespace {

std::optional<RumbleAmount> RumbleOfQuality(HitQuality quality) {
    switch (quality) {
        case HitQuality::Good:
            return RumbleAmount::ShortSolidSatisfying;
        case HitQuality::Okay:
            return RumbleAmount::Mix;
        case HitQuality::Bad:
            return RumbleAmount::HarshDissipating;
        default:
            return std::nullopt;
    }
}

}  // namespace

void BattingRumble::InterpretHitResult(const DerbyHitInfoData* hitInfo, const HitConstants& hitConstants,
                                       int controllerNumber, bool isBunt) {
    std::optional<RumbleAmount> rumble = RumbleAmount::ShortSolidSatisfying;
    if (!isBunt) {
        // A swing always comes with its hit.
        rumble = hitInfo != nullptr ? RumbleOfQuality(hitInfo->hitQuality) : std::nullopt;
    }
    if (rumble) {
        // A negative number keeps its sign in the wider id.
        rumbleActivator->ActivateRumble(static_cast<std::uint64_t>(static_cast<std::int64_t>(controllerNumber)),
                                        *rumble, hitConstants);
    }
}

void PadRumbleActivator::ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount,
                                        const HitConstants& hitConstants) {
    if (const engine::Ref<GlobalData> host = GlobalData::Instance()) {
        engine::StartRoutine(*host, PadVibration(rumbleAmount, controllerNumber, 0.0f, 0.0f, &hitConstants));
    }
}

engine::Routine PadRumbleActivator::PadVibration(RumbleAmount /*rumbleAmount*/, std::uint64_t /*controllerNumber*/,
                                                 float /*largeMotor*/, float /*smallMotor*/,
                                                 const HitConstants* /*hitConstants*/) {
    // The pad's service would be handed the pattern, the pulse lengths and the intensity here.
    co_return;
}

}  // namespace game
