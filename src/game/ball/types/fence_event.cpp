/*
 * Formats a foul pole collision as one line of text, three decimals to a number; the offset
 * velocity is left out.
 */
#include "game/ball/types/fence_event.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace game {

std::string FoulPoleCollisionEvent::ToString() const {
    const auto text = [](engine::Vec3 v) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z); };
    return fmt::format("Time: {:.3f}, BallPosition: {}, Normal: {}", Time, text(BallPosition), text(Normal));
}

}  // namespace game
