// The global data's description, which names the assets of the higher floors, and what the start-up does as the global
// data makes its session and starts: the overlay and the rich presence follow the session, and the graphics quality is
// set up.

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "game/audio/video/kelm_movie_player.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/global_data_events.h"
#include "game/boot/records/sim_data_context.h"
#include "game/platform/rich_presence_zarvo.h"
#include "game/save/session.h"
#include "game/save/session_users.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/ui_constants.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"

namespace game {
namespace {

/// What the screens and the platform do as the session moves on. The overlay is found when it is needed. Added as the
/// session is made, the first handler of its readiness hides the loading icon before anyone else hears of it.
void FollowSession(GlobalData& owner, Session& session) {
    session.OnReady.Add(&owner, [] {
        if (IndependantMenuView* overlay = UIViewMgr::Instance().IndependentMV()) {
            overlay->ForceHideLoadingIcon();
        }
    });
    SessionUsers().onSecondaryUserChanged.Add(&owner, [] {
        const IndependantMenuView* overlay = UIViewMgr::Instance().IndependentMV();
        if (overlay != nullptr && overlay->GamerTagHeader) {
            overlay->GamerTagHeader->RefreshGamerInfo();
        }
    });
    SessionUsers().onProfileSignedIn.Add(&owner, [](framework::Device device) {
        RichPresenceZarvo::SetPresenceOnConnect(static_cast<unsigned>(device));
    });
}

void SetUpQuality(const ConfigurationFile& config) {
    if (QualityManager::IsValid()) {
        QualityManager::Setup(config.showFPS);
    }
}

[[maybe_unused]] const bool kFollowsTheGlobalData =
    (OnGlobalDataSessionMade().Add(&FollowSession), OnGlobalDataStarted().Add(&SetUpQuality), true);

}  // namespace

ENGINE_TYPE(GlobalData, engine::Component) {
    ENGINE_FIELD(_configuration);
    type.Field("GameRevisionInfo", &GlobalData::_gameRevision);
    type.Field("SaveVersion", &GlobalData::_saveVersion);
    type.Field("GameVersion", &GlobalData::_gameVersion);
    type.Field("BootVideos", &GlobalData::_bootVideos);
    type.Field("UiConstantsAsset", &GlobalData::_uiConstants);
    type.Field("SimDataContext", &GlobalData::_simDataContext);
    type.Field("AttributesPanelConstants", &GlobalData::_attributesPanelConstants);
    type.Method("DebugMenuFriendly", &GlobalData::DebugMenuFriendly).Invoke("Disconnect Friendly Match");
    type.Method("DebugMenuRanked", &GlobalData::DebugMenuRanked).Invoke("Stop Ranked Match");
    type.Method("OpenCharacterViewer", &GlobalData::OpenCharacterViewer).Invoke("Character Viewer");
}

}  // namespace game
