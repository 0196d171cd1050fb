/*
 * Shows a cut-out picture of the team that matters now. Enabling a segment, or its session
 * becoming ready, starts UpdateStandee, which picks the team, loads that team's pictures if
 * another team's are held, and hands them to ShowPicture. The pictures, their team and the running
 * load are shared by all segments, so one load runs at a time and the others wait for it.
 */
#include "game/ui/screens/preparation/standee_manager.h"
#include "game/boot/records/main_flow.h"

#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_extension.h"
#include "game/platform/downloads/content_model.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/theming/team_follower.h"

namespace game {

namespace {

// The team changes only together with the pictures, after a load that succeeded. A failed load
// therefore leaves the earlier pair, and the next update that wants the missing team tries again.
struct LoadedStandees {
    std::shared_ptr<StandeeData> pictures;
    eTeam team = eTeam::None;
    engine::RoutineHandle loading;
};

}  // namespace

ENGINE_TYPE(StandeeData, engine::Asset) {
    ENGINE_FIELD(StandeeTextures);
}

ENGINE_TYPE(StandeeManager, SegmentUIView) {
    ENGINE_FIELD(standee);
    ENGINE_FIELD(standeeSilhouette);
    ENGINE_FIELD(standeeDropShadow);
    ENGINE_FIELD(_forceFavorite);
}

// For a code name ABC this gives standee/standee_abc, while GetStandeeAssetPath keeps the case and
// gives Assets/UI/StandeeAssets/StandeeABC.json.
std::string StandeeManager::GetStandeeBundlePath(eTeam team) {
    return "standee/standee_" + engine::ToLower(eTeamExtension::GetCodeName(team));
}

std::string StandeeManager::GetStandeeAssetPath(eTeam team, bool update) {
    return fmt::format("{}/{}{}.json", update ? StandeeDataUpdatesPath : StandeeDataPath, StandeeAssetBaseName,
                       eTeamExtension::GetCodeName(team));
}

// Expects the bare file name: with a folder in front the prefix does not match and the result is
// None, and an extension is passed on as part of the code name.
eTeam StandeeManager::GetTeamFromStandeeDataFilename(std::string_view filename) {
    return filename.starts_with(StandeeAssetBaseName)
               ? eTeamExtension::GetTeamFromCodeName(filename.substr(StandeeAssetBaseName.size()))
               : eTeam::None;
}

void StandeeManager::OnEnable() {
    if (Session* session = UISession::Current()) {
        _subscriptions.Add(session->OnReady, this, &StandeeManager::StartUpdate);
        StartUpdate();
    }
}

void StandeeManager::OnDisable() {
    _subscriptions.Clear();
}

void StandeeManager::StartUpdate() {
    // Runs on GlobalData rather than on the segment, which may be gone before the routine ends;
    // hence the tests of the reference in UpdateStandee.
    GlobalData::Instance()->StartRoutine(UpdateStandee(this));
}

eTeam StandeeManager::PickTeam() const {
    const User* user = UISession::MainUser();
    const eGameMode mode = _forceFavorite ? eGameMode::None : UISession::GameMode();
    if (mode == eGameMode::Derby) {
        return eTeam::Derby;
    }
    if (mode == eGameMode::Postseason) {
        // Without a postseason team the fallback is Zarvo, not the favourite; a franchise without
        // a team does fall back to the favourite, and that to Zarvo.
        return TeamFollower::PostseasonTeamOf(user).value_or(eTeam::Zarvo);
    }
    const eTeam favorite = TeamFollower::FavoriteTeamOf(user).value_or(eTeam::Zarvo);
    return mode == eGameMode::Franchise ? TeamFollower::FranchiseTeamOf(user).value_or(favorite) : favorite;
}

engine::Routine StandeeManager::UpdateStandee(engine::Ref<StandeeManager> segment) {
    auto& loaded = engine::Global<LoadedStandees>();
    // Whoever has placed the segment may still want to set it up.
    co_await engine::EndOfFrame();
    // A loop, because another segment may have started a new load by the time this one wakes. No
    // wait lies between the last test and the start below, so two loads cannot overlap.
    while (loaded.loading.IsRunning()) {
        co_await engine::NextFrame();
    }
    if (!segment) {
        co_return;
    }
    const eTeam team = segment->PickTeam();
    if (team != loaded.team) {
        loaded.loading = GlobalData::Instance()->StartRoutine(LoadStandeeContext(team));
        co_await loaded.loading;
    }
    if (segment && loaded.pictures && !loaded.pictures->StandeeTextures.empty()) {
        segment->ShowPicture(team, *loaded.pictures);
    }
}

engine::Routine StandeeManager::LoadStandeeContext(eTeam team) {
    const auto load = engine::Bundle::OpenFileAsync(ContentModel::GetBundlePath(GetStandeeBundlePath(team)));
    co_await engine::Loaded(load);
    if (load->HasFailed()) {
        co_return;
    }
    const auto sets = load->bundle->LoadAll<StandeeData>();
    load->bundle->Unload(false);
    if (!sets.empty()) {
        auto& loaded = engine::Global<LoadedStandees>();
        loaded.pictures = sets.front();
        loaded.team = team;
    }
}

void StandeeManager::ShowPicture(eTeam team, const StandeeData& pictures) const {
    // The main menu gets the first picture for Zarvo; otherwise the draw is random. It is made
    // once, so the figure, its shadow and its silhouette match.
    const bool isTitlePicture = team == eTeam::Zarvo && MainFlow::Current() == eGameFlowContext::eTileMainMenuContext;
    const auto picture =
        isTitlePicture ? pictures.StandeeTextures.front() : engine::CosmeticRandom().Pick(pictures.StandeeTextures);
    for (engine::Picture* widget : {standee, standeeDropShadow}) {
        if (widget != nullptr) {
            widget->SetTexture(picture);
        }
    }
    if (standeeSilhouette) {
        standeeSilhouette->SetClipTexture(picture);
    }
}

}  // namespace game
