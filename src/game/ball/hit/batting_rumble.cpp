#include "game/ball/hit/batting_rumble.h"

namespace game {

void BattingRumble::InterpretHitResult(HitQuality quality, const HitConstants& hitConstants, int controllerNumber,
                                       bool isBunt) {
    const auto controller = static_cast<std::uint64_t>(controllerNumber);
    if (isBunt || quality == HitQuality::Good) {
        rumbleActivator->ActivateRumble(controller, RumbleAmount::ShortSolidSatisfying, hitConstants);
    } else if (quality == HitQuality::Okay) {
        rumbleActivator->ActivateRumble(controller, RumbleAmount::Mix, hitConstants);
    } else if (quality == HitQuality::Bad) {
        rumbleActivator->ActivateRumble(controller, RumbleAmount::HarshDissipating, hitConstants);
    }
}

}  // namespace game
