/*
 * Describes the touch panel's widgets and its clip callback to the engine by name, so that they
 * can be reached without compiled references.
 */
#include "game/ui/screens/pause/pause_menu_variables.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

ENGINE_TYPE(PauseMenuVariables, engine::Component) {
    ENGINE_FIELD(ScreenTitle);
    ENGINE_FIELD(NotPaused);
    ENGINE_FIELD(OtherPlayerPaused);
    ENGINE_FIELD(GamerTag);
    ENGINE_FIELD(TeamLogo);
    ENGINE_FIELD(TeamLogoBackground);
    ENGINE_FIELD(MenuContainer);
    ENGINE_FIELD(PauseMenuRenderer);
    ENGINE_FIELD(MobileSubstitutionButton);
    ENGINE_FIELD(MobileResumeButton);
    ENGINE_FIELD(MobileSettingsButton);
    ENGINE_FIELD(MobileQuitButton);
    ENGINE_FIELD(AnimationController);
    // The end of a clip reaches the method through this string, so renaming it here without the
    // clips would leave OnAnimationFinished silent.
    type.Method("OnAnimationCallback", &PauseMenuVariables::OnAnimationCallback);
}

}  // namespace game
