/*
 * Loads the pictures behind the menus and puts them on their widgets. A BackgroundEvent asks for a
 * skin; AnimateBackground plays a transition and calls SetBackground, which turns the skin into a
 * team and starts ChangeAssets. That routine lets one change through at a time, has LoadSkin read
 * the team's bundle and ends in ApplySkin. A disabled background has no handlers, so a request
 * that nobody hears is kept by Ask and taken up in OnEnable.
 */
#include "game/ui/theming/match_team_background.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/platform/downloads/content_model.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/theming/match_team_color.h"

namespace game {
namespace {

/// From the start of the transition to the moment at which the pictures are hidden behind it.
constexpr float kSkinSwapSeconds = 0.25f;

struct BackgroundEvents {
    engine::Event<bool> showPostProcess;
    engine::Event<> updateGamertagColors;
    engine::Event<MatchTeamBackground::BGSkin, bool, float> newMenuLoaded;
    std::optional<MatchTeamBackground::BGSkin> unheard;
};

std::string SkinBundleFile(eTeam team) {
    return ContentModel::GetBundlePath(MenuSkinData::GetBundlePath(team));
}

}  // namespace

ENGINE_TYPE(MenuSkinData, engine::Asset) {
    ENGINE_FIELD(Stadium);
    ENGINE_FIELD(Stripe);
    ENGINE_FIELD(Stripe2);
}

ENGINE_TYPE(MatchTeamBackground, TeamFollower) {
    ENGINE_FIELD(currentSkin);
    ENGINE_FIELD(BGStripe1);
    ENGINE_FIELD(BGStripe2);
    ENGINE_FIELD(BGStadium);
    ENGINE_FIELD(objectsToRefresh);
    ENGINE_FIELD(Clouds);
    ENGINE_FIELD(OverlayFX);
    ENGINE_FIELD(particlesDust);
    type.Method("BGTransition", &MatchTeamBackground::BGTransition);
    type.Method("TurnOnPostProcessEffects", &MatchTeamBackground::TurnOnPostProcessEffects);
    type.Method("TurnOffPostProcessEffects", &MatchTeamBackground::TurnOffPostProcessEffects);
    type.Method("EventUpdateGamertagColors", &MatchTeamBackground::EventUpdateGamertagColors);
}

ENGINE_TYPE(BackgroundEvent, engine::Component) {
    ENGINE_FIELD(background);
    ENGINE_FIELD(animationDelay);
    ENGINE_FIELD(forceAnimation);
}

ENGINE_TYPE(UpdateTeamBackground, engine::Component) {
    type.Method("UpdateBG", &UpdateTeamBackground::UpdateBG);
}

// The code name is in lower case here, while GetAssetName keeps its case: a code name of ABC would
// give menuskin/menuskin_abc and MenuSkin_ABC.
std::string MenuSkinData::GetBundlePath(eTeam team) {
    return "menuskin/menuskin_" + engine::ToLower(eTeamExtension::GetCodeName(team));
}

std::string MenuSkinData::GetAssetName(eTeam team) {
    return "MenuSkin_" + eTeamExtension::GetCodeName(team);
}

std::string MenuSkinData::GetAssetPath(eTeam team) {
    return "Assets/UI/MenuSkinAssets/" + GetAssetName(team) + ".asset";
}

engine::Event<bool>& MatchTeamBackground::ShowPostProcess() {
    return engine::Global<BackgroundEvents>().showPostProcess;
}

engine::Event<>& MatchTeamBackground::UpdateGamertagColors() {
    return engine::Global<BackgroundEvents>().updateGamertagColors;
}

engine::Event<MatchTeamBackground::BGSkin, bool, float>& BackgroundEvent::NewMenuLoaded() {
    return engine::Global<BackgroundEvents>().newMenuLoaded;
}

void BackgroundEvent::Ask(BGSkin skin, bool force, float delay) {
    BackgroundEvents& events = engine::Global<BackgroundEvents>();
    // A request that is heard also clears an older unheard one. Only the skin is kept; force and
    // delay are dropped.
    events.unheard = events.newMenuLoaded.IsEmpty() ? std::optional(skin) : std::nullopt;
    events.newMenuLoaded.Raise(skin, force, delay);
}

std::optional<BackgroundEvent::BGSkin> BackgroundEvent::TakeUnheard() {
    return std::exchange(engine::Global<BackgroundEvents>().unheard, std::nullopt);
}

void MatchTeamBackground::OnEnable() {
    // A screen entered while the background was hidden, as the one that a match returns to, is dressed as it asked.
    if (const std::optional<BGSkin> unheard = BackgroundEvent::TakeUnheard()) {
        // Set before the base is enabled, so that a Refresh from then on reads this skin.
        currentSkin = *unheard;
    }
    TeamFollower::OnEnable();
    ShowBackgroundExtras(true);
    _subscriptions.Add(BackgroundEvent::NewMenuLoaded(), this, &MatchTeamBackground::AnimateBackground);
    _subscriptions.Add(BladeScreenWipe::ShowBackgroundExtras(), this, &MatchTeamBackground::ShowBackgroundExtras);
}

void MatchTeamBackground::OnDisable() {
    TeamFollower::OnDisable();
    // With these handlers gone, NewMenuLoaded is empty unless something else listens, and that is
    // what makes Ask keep the next skin.
    _subscriptions.Clear();
}

// No value means that the skin has no team now, and SetBackground then changes nothing;
// eTeam::None is a real answer, which clears the pictures.
std::optional<eTeam> MatchTeamBackground::TeamOfSkin(BGSkin skin) {
    const User* user = UISession::MainUser();
    switch (skin) {
        case BGSkin::None:
            return eTeam::None;
        case BGSkin::Favorite:
            return FavoriteTeamOf(user);
        case BGSkin::Postseason:
            return PostseasonTeamOf(user);
        case BGSkin::Derby:
            return eTeam::Derby;
        case BGSkin::HomeTeam:
            return TeamInMatch(TeamSide::Home);
        case BGSkin::AwayTeam:
            return TeamInMatch(TeamSide::Away);
        case BGSkin::Franchise:
            return FranchiseTeamOf(user);
        // Resolves to Franchise, Postseason or, in any other mode, Favorite. None of these is
        // CurrentMode, so the recursion goes one level deep.
        case BGSkin::CurrentMode:
            if (UISession::GameMode() == eGameMode::Franchise) {
                return TeamOfSkin(BGSkin::Franchise);
            }
            return TeamOfSkin(UISession::GameMode() == eGameMode::Postseason ? BGSkin::Postseason : BGSkin::Favorite);
        case BGSkin::Generic:
            return eTeam::Zarvo;
    }
    return std::nullopt;
}

void MatchTeamBackground::SetBackground(BGSkin skin) {
    if (const std::optional<eTeam> team = TeamOfSkin(skin)) {
        SetBackgroundAssets(*team);
    }
}

void MatchTeamBackground::AnimateBackground(BGSkin skin, bool forceChange, float delay) {
    // The exchange stands before forceChange so that currentSkin is updated even when the change
    // is forced.
    const bool changes = std::exchange(currentSkin, skin) != skin || forceChange;
    if (!changes) {
        // The same skin may stand for another team by now, so it is looked up again at once; the
        // transition then plays without setting anything.
        SetBackground(skin);
    }
    StartRoutine(PlayTransition(delay, changes ? std::optional(skin) : std::nullopt));
}

engine::Routine MatchTeamBackground::PlayTransition(float delay, std::optional<BGSkin> skinToSet) {
    co_await engine::Seconds(delay);
    BGTransition();
    // With a delay of 0.25 the transition starts after 0.25 seconds, and the new skin is asked for
    // after 0.5.
    co_await engine::Seconds(kSkinSwapSeconds);
    if (skinToSet) {
        SetBackground(*skinToSet);
    }
}

void MatchTeamBackground::BGTransition() const {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->Play("Transition");
    }
}

void MatchTeamBackground::ShowBackgroundExtras(bool activate) {
    for (engine::Node* extra : {particlesDust, OverlayFX, Clouds}) {
        MenuUtils::SetActive(extra, activate);
    }
}

void MatchTeamBackground::OnAddNewUser(User&, bool isMainUser) {
    if (isMainUser) {
        SetBackground(currentSkin);
    }
}

void MatchTeamBackground::SetBackgroundAssets(eTeam team) {
    if (!ModelMgr::Instance().Menu().ReturningToStart()) {
        engine::StartRoutine(_loadHost, ChangeAssets(team));
    }
}

engine::Routine MatchTeamBackground::ChangeAssets(eTeam team) {
    // A bundle's name comes from the database.
    co_await engine::Until([this] { return !BusyLoadingSkin && SimulationDataManager::IsValid(); });
    // Taken right after the wait, with no suspension between, so that two changes never write the
    // members of LoadSkin in turns. Every path from here has to reach the line that clears it, or
    // all later changes wait for good.
    BusyLoadingSkin = true;
    eTeam teamToLoad = team;
    if (team == eTeam::Postseason) {
        // This skin is loaded once and kept for its stripes, while the stadium comes from the
        // user's postseason team. Without such a team teamToLoad stays Postseason; if that skin
        // was loaded just now, the second LoadSkin finds the same path and keeps the result.
        if (!MenuSkinPostseason) {
            co_await LoadSkin(team);
            MenuSkinPostseason = _skinLoaded;
        }
        teamToLoad = PostseasonTeamOf(UISession::MainUser()).value_or(team);
    }
    if (MenuSkinTeam != teamToLoad) {
        co_await LoadSkin(teamToLoad);
        MenuSkin = _skinLoaded;
        // After a failed load the team is recorded as None, so the next request for it calls
        // LoadSkin again instead of counting as already shown.
        MenuSkinTeam = MenuSkin ? teamToLoad : eTeam::None;
    }
    ApplySkin(team == eTeam::Postseason);
    BusyLoadingSkin = false;
}

engine::Routine MatchTeamBackground::LoadSkin(eTeam team) {
    const std::string path = team == eTeam::None ? std::string() : SkinBundleFile(team);
    // _skinLoaded still holds the result for this path.
    if (path == _skinPath) {
        co_return;
    }
    // Cleared before the load, so that each early return below leaves neither skin nor path and a
    // later request opens the bundle again. MenuSkin has its own reference to the previous skin
    // meanwhile.
    _skinBundle.reset();
    _skinLoaded.reset();
    _skinPath.clear();
    if (path.empty()) {
        co_return;
    }
    const std::shared_ptr<engine::AsyncLoad> load = engine::Bundle::OpenFileAsync(path);
    co_await engine::Loaded(load);
    if (!load->bundle) {
        co_return;
    }
    std::vector<std::shared_ptr<MenuSkinData>> skins;
    try {
        // A downloaded skin may be named otherwise than the shipped one: the bundle holds one skin, whatever its name.
        skins = load->bundle->LoadAll<MenuSkinData>();
    } catch (const engine::ContentError& error) {
        // A broken skin is as good as none, and is read again at the next request.
        framework::Log::Error("{0}", error.what());
        co_return;
    }
    // Recorded only once the bundle has been read. A bundle that holds no skin is recorded too,
    // with a null _skinLoaded, so asking for it again straight away does not reopen it.
    _skinPath = path;
    _skinBundle = load->bundle;
    _skinLoaded = skins.empty() ? nullptr : skins.front();
}

void MatchTeamBackground::ApplySkin(bool hasPostseasonStripes) {
    // Gives null textures when there is no skin, which empties the widgets. It has to outlive the
    // references below.
    const MenuSkinData blank;
    const MenuSkinData& skin = MenuSkin ? *MenuSkin : blank;
    // The postseason skin lends only its stripes; the stadium is taken from the team's skin either
    // way.
    const MenuSkinData& stripes = hasPostseasonStripes && MenuSkinPostseason ? *MenuSkinPostseason : skin;
    BGStripe1->SetTexture(stripes.Stripe);
    BGStripe2->SetTexture(stripes.Stripe2);
    BGStadium->SetTexture(skin.Stadium);
    ShowBackgroundExtras(MenuSkin != nullptr);
    // Comes last, when MenuSkinTeam is settled and SkinTeam() gives the new team.
    for (MatchTeamColor* color : objectsToRefresh) {
        if (color != nullptr) {
            color->UpdateColor();
        }
    }
}

// The tagged node itself is not switched. Turning its first child off and on sends the background
// through OnDisable and then OnEnable, where an unheard skin is taken up. The node must have at
// least one child.
void UpdateTeamBackground::UpdateBG() const {
    if (const engine::Node* background = engine::FindWithTag(UITags::kMenuBackground)) {
        background->Child(0).SetActive(false);
        background->Child(0).SetActive(true);
    }
}

}  // namespace game
