/*
 * Draws a trail behind the pointer while it is held inside `ToleranceZone`, for the main user on
 * offense. A stroke has to touch this component's own node before the trail shows. Lifting the
 * finger or leaving the zone hides it and ends the stroke.
 */
#include "game/ui/touch/mouse_line_drawer.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/effects/line_renderer.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/touch/in_game_controls.h"

namespace game {

ENGINE_TYPE(MouseLineDrawer, engine::Component) {
    ENGINE_FIELD(Trail);
    ENGINE_FIELD(ToleranceZone);
}

void MouseLineDrawer::OnUpdate() {
    if (!IsFingerStillActive()) {
        Reset();
        return;
    }
    const UIManager& manager = *UIManager::Instance();
    // Once set, this stays set until `Reset`, so the trail goes on when the pointer leaves the
    // node but is still in the wider zone.
    _canRender = _canRender || manager.IsInputOnButton(GetNode());
    const std::shared_ptr<User>& batter = GameSetup::Current().GetUserOffense();
    if (_canRender && batter && batter->IsMainUser()) {
        Trail->GetNode().SetActive(true);
        PlaceAtRootPoint(Trail->GetNode(), manager.GetUIKitCoordinateFromInput(ToleranceZone));
    }
}

bool MouseLineDrawer::IsFingerStillActive() const {
    return IsFingerOn(*ToleranceZone);
}

void MouseLineDrawer::Reset() {
    Trail->GetNode().SetActive(false);
    _canRender = false;
}

}  // namespace game
