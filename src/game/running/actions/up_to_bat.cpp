/*
 * Adds the controller's displacement to the batter's position on each update and limits the result
 * to his box.
 */
#include "game/running/actions/up_to_bat.h"

#include "game/batting/types/batter_boxes.h"
#include "game/fielding/shortcuts.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/runner.h"

namespace game {

UpToBat::UpToBat(game::Runner& runner, eDefensePosition playLocation) : RunnerAction(runner, playLocation) {
    runner.SetIsBatting(true);
}

void UpToBat::ExecuteAI_Impl(float /*deltaTime*/) {
    game::Runner& batter = Runner();
    if (const BatterController* controller = batter.BatterController()) {
        batter.SetPosition(LimitPostionToBoxes(batter.GetPosition() + controller->Displacement(),
                                               batter.BattingRightHanded(), *Match().BatterBoxes()));
    }
}

engine::Vec3 UpToBat::LimitPostionToBoxes(engine::Vec3 expectedPosition, bool rightHanded, const BatterBoxes& box) {
    const engine::Vec3 center = box.CenterFor(rightHanded);
    const engine::Vec3 offset = expectedPosition - center;
    // The offset is limited along each axis on its own, so the extents count from the centre. With
    // an extent of 0.5 forward, an offset of 0.8 becomes 0.5 while the sideways part stays. A part
    // along neither axis is dropped.
    return center + Limit(engine::Project(offset, box.Forward()), box.kExtents().y) +
           Limit(engine::Project(offset, box.Right()), box.kExtents().x);
}

}  // namespace game
