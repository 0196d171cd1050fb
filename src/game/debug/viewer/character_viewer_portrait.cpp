/*
 * Shows a player's picture on the picture component beside it, which OnCreate looks up once;
 * without that component UpdatePortrait does nothing.
 */
#include "game/debug/viewer/character_viewer_portrait.h"

#include "engine/core/data/registry.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/teams/team_assets.h"

namespace game {

ENGINE_TYPE(CharacterViewerPortrait, engine::Component) {}

void CharacterViewerPortrait::OnCreate() {
    texture = GetComponent<engine::Picture>();
}

void CharacterViewerPortrait::UpdatePortrait(int id) {
    if (texture) {
        texture->SetTexture(TeamAssets::GetPlayerPicture(id));
    }
}

}  // namespace game
