/*
 * Runs the two team reels and keeps each figure in step with its reel. OnCreate and OnStart build
 * the sides, and FirstUpdate then lets OnUpdate work. A change of team or of home side marks a
 * side with stepDirty; OnUpdate hands a marked side to Refresh, which dresses the figure through
 * DressFigure or, while that has to wait, hides it and keeps the mark. Player 1's figure is also
 * reported to the view for the online opponent. Once DisposePlayers has run, the logos still move
 * but OnUpdate refreshes no side any more.
 */
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/text/label.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/options/lighting_segment.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_player2_prompt.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/team_selection_uniform_model_segment.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

namespace {

// Counted from OnEnable; until it has passed for the first time, OnUpdate does nothing.
constexpr float kFirstRefreshSeconds = 0.1f;
constexpr float kOpponentPromptAlpha = 0.1f;

}  // namespace

ENGINE_TYPE(TeamSelectionPrefabVariables::playerTeam, TeamSelectBaseVariables::singleTeam) {
    ENGINE_FIELD(homeAwayIndicator);
    ENGINE_FIELD(CaptionReady);
    ENGINE_FIELD(selectorAnimator);
    ENGINE_FIELD(modelAnchor);
    ENGINE_FIELD(localPrompts);
    ENGINE_FIELD(userLabel);
}

ENGINE_TYPE(TeamSelectionPrefabVariables, TeamSelectBaseVariables) {
    using Script = TeamSelectionPrefabVariables;
    ENGINE_FIELD(player1);
    ENGINE_FIELD(player2);
    ENGINE_FIELD(SearchingIndicator);
    ENGINE_FIELD(player2Prompt);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_loadingIndicatorAnchor);
    ENGINE_FIELD(_lightingAnchor);
    ENGINE_FIELD(promptBar);
    ENGINE_FIELD(promptBarNoOptions);
    ENGINE_FIELD(P2JoinPrompt);
    ENGINE_FIELD(localJoinHint);
    // These strings are the names by which the template's controls find the methods, so they must
    // stay as the template has them.
    type.Method("Player1MakeSelection", &Script::Player1MakeSelection);
    type.Method("GoUpP1Team", &Script::GoUpP1Team);
    type.Method("GoDownP1Team", &Script::GoDownP1Team);
    type.Method("GoUpP2Team", &Script::GoUpP2Team);
    type.Method("GoDownP2Team", &Script::GoDownP2Team);
    type.Method("ToggleHomeAway", &Script::ToggleHomeAway);
    type.Method("SwitchDayNight", &Script::SwitchDayNight);
}

eTeamSelectSide TeamSelectionPrefabVariables::playerTeam::Side() const {
    return player == PlayingUser::Player1 ? eTeamSelectSide::Left : eTeamSelectSide::Right;
}

// Requires a button that carries the stepper component; DisposePlayers therefore tests the button
// before it uses Uniforms.
UIButtonStepper& TeamSelectionPrefabVariables::playerTeam::Stepper() const {
    return *button->GetComponent<UIButtonStepper>();
}

UniformUIButtonStepperController& TeamSelectionPrefabVariables::playerTeam::Uniforms() const {
    return *button->GetComponent<UniformUIButtonStepperController>();
}

TeamSelectionView& TeamSelectionPrefabVariables::Screen() {
    return *engine::Ref<TeamSelectionView>(UIScreenFactory::TeamSelectionViewInstance());
}

Device TeamSelectionPrefabVariables::PrimaryDevice() {
    return App::M().Device().Primary();
}

Device TeamSelectionPrefabVariables::SecondaryDevice() {
    return App::M().Device().Secondary();
}

bool TeamSelectionPrefabVariables::IsPlayer1Device(Device device) {
    return device == PrimaryDevice() || (IsOnlineGame() && framework::DeviceExt::IsLocalUser(device));
}

const TeamSelectBaseVariables::Teams& TeamSelectionPrefabVariables::GetAllTeams() {
    const GameSetup& setup = GameSetup::Current();
    const bool clubsOnly = setup.IsSeasonMode() || setup.GameMode() == eGameMode::Ranked;
    return clubsOnly ? eTeamExtension::GetAllNormalTeamsOrdered() : eTeamExtension::GetAllTeamsOrdered();
}

eTeam TeamSelectionPrefabVariables::SelectedTeam(const playerTeam& side) const {
    // The peer can ask before the reels have been built.
    return _teamID.empty() ? GameSetup::Current().GetTeamSelectTeamFromSide(side.Side()) : _teamID.at(side.selection);
}

TeamSelectUniformModel* TeamSelectionPrefabVariables::FigureOf(PlayingUser user) const {
    return _arePlayersDisposed ? nullptr : (user == PlayingUser::Player1 ? player1 : player2).playerModel.Get();
}

engine::Node* TeamSelectionPrefabVariables::SelectorAnimator(eTeamSelectSide side) const {
    return (side == eTeamSelectSide::Left ? player1 : player2).selectorAnimator;
}

PromptManager* TeamSelectionPrefabVariables::promptManager() const {
    // FirstUpdate shows a bar by the same test, so this is the manager of the visible one.
    const engine::Node* bar = IsGameOptionsAvailable() ? promptBar : promptBarNoOptions;
    return bar != nullptr ? bar->GetComponent<PromptManager>() : nullptr;
}

bool TeamSelectionPrefabVariables::IsGameOptionsAvailable() const {
    return Screen().IsGameOptionsEnabled();
}

bool TeamSelectionPrefabVariables::IsOnlineGame() {
    return GameSetup::Current().IsMultiplayer();
}

bool TeamSelectionPrefabVariables::CanAccessSettingsMenu() {
    return GameSetup::Current().IsFriendlyLobbyCreator() || !IsOnlineGame();
}

bool TeamSelectionPrefabVariables::SendRPC(std::string_view name, engine::RemoteCallMode mode,
                                           engine::RemoteArguments arguments) {
    return MultiplayerManager::SendPackedRPC(name, mode, std::move(arguments));
}

void TeamSelectionPrefabVariables::OnCreate() {
    using enum TeamSelectUniformModel::eTeamSelectModelType;
    // Set first: Side, SideOf and the lookups in the view all go by this field.
    player1.player = PlayingUser::Player1;
    player2.player = PlayingUser::Player2;

    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    ScreenParts::AddSongBar(_songBarAnchor);
    if (_loadingIndicatorAnchor) {
        segments.Instantiate(eElementID::SegmentLoadingWheel, _loadingIndicatorAnchor, true);
    }
    // The lighting segment holds the cameras handed to both figures below, so it has to exist
    // before them.
    const auto* lighting = segments.Instantiate<LightingSegment>(eElementID::Segment3DLighting, _lightingAnchor);
    segments.Instantiate<TeamSelectionUniformModelSegment>(eElementID::Segment3DModel, player1.modelAnchor)
        ->Init(PlayerOne, player1.playerModel, lighting->P1Camera->GetNode(), player1.Uniforms());
    segments.Instantiate<TeamSelectionUniformModelSegment>(eElementID::Segment3DModel, player2.modelAnchor)
        ->Init(PlayerTwo, player2.playerModel, lighting->P2Camera->GetNode(), player2.Uniforms());
}

void TeamSelectionPrefabVariables::OnEnable() {
    StartRoutine(FirstUpdate());
}

void TeamSelectionPrefabVariables::OnStart() {
    MenuUIView::OnStart();
    Init(&Screen());
    ScreenParts::AddTitleBar(_titleBarAnchor, "SelectTeamLabel", true);
    // The reels' selections are indexes into this list, so it is filled before the logos are laid
    // out and before InitializeData looks up the starting teams.
    _teamID = GetAllTeams();
    PopulateLogos(player1, _teamID);
    PopulateLogos(player2, _teamID);
    InitializeUI();
    InitializeData();
    RegisterInput();
    if (framework::BaseProfileCollection* profiles = UISession::Profiles()) {
        profiles->OnRefresh.Add(this, &TeamSelectionPrefabVariables::OnProfileCollectionRefresh);
    }
}

void TeamSelectionPrefabVariables::InitializeUI() {
    for (playerTeam* side : {&player1, &player2}) {
        UniformUIButtonStepperController& uniforms = side->Uniforms();
        uniforms.SetPlayer(side->player);
        uniforms.TakeSide(Screen().SideOf(side->player));
        // Attached before InitializeData runs, so the steppers hear of the starting teams that
        // SetToTeam raises there.
        side->OnTeamValueChanged.Add(&uniforms, &UniformUIButtonStepperController::HandleTeamValueChanged);
        // Kept until DressFigure puts it on, as the figure is not dressed yet.
        side->pendingUniform = Screen().UniformTypeOf(side->player);
        side->CaptionReady->SetActive(false);
    }
    // Both reels start on the primary device, since the first player also picks for the computer;
    // online the second reel belongs to the opponent and is not activated.
    ActivateTeamSelector(player2, !IsOnlineGame(), PrimaryDevice());
    ActivateTeamSelector(player1, true, PrimaryDevice());
    if (IsOnlineGame()) {
        for (const engine::Node* prompt : player2.localPrompts) {
            prompt->GetComponent<engine::Widget>()->SetAlpha(kOpponentPromptAlpha);
        }
    }
    ShowUsers();
}

void TeamSelectionPrefabVariables::InitializeData() {
    const GameSetup& setup = GameSetup::Current();
    for (playerTeam* side : {&player1, &player2}) {
        side->homeAwayIndicator->SetActive(setup.GameMode() != eGameMode::Ranked);
        // An index outside the reel is dropped by SetToTeam, which leaves the reel as it was.
        JumpTo(*side, setup.GetTeamSelectTeamFromSide(side->Side()));
    }
    ShowHomeAndAway();
}

engine::Routine TeamSelectionPrefabVariables::FirstUpdate() {
    co_await engine::Seconds(kFirstRefreshSeconds);
    _isRefreshing = true;
    SetStatsPanelPage(0, player1, &player2, false);
    // Marks both sides so that the next update refreshes them even if no reel has moved.
    player1.stepDirty = true;
    player2.stepDirty = true;
    MenuUtils::SetActive(IsGameOptionsAvailable() ? promptBar : promptBarNoOptions, true);
    // OnEnable can run more than once, so the old handler goes before the new one is added;
    // otherwise a held button would be handled twice.
    OnRepeating.RemoveAll(this);
    OnRepeating.Add(this, &TeamSelectionPrefabVariables::HandleRepeating);
    SetFocused(true);
}

void TeamSelectionPrefabVariables::OnUpdate() {
    if (!_isRefreshing) {
        return;
    }
    WatchForSecondPlayer();
    for (playerTeam* side : {&player1, &player2}) {
        if (side->stepDirty && !_arePlayersDisposed) {
            Refresh(*side);
        }
        UpdateLogoPositions(*side);
    }
}

void TeamSelectionPrefabVariables::Refresh(playerTeam& side) {
    UpdateSelectionInfo(side, _teamID, false);
    side.Uniforms().SetSide(Screen().SideOf(side.player));
    // Dressing waits until the button is released and no custom head is loading. With Up held for
    // ten frames the figure stays hidden for all ten, and the first frame after the release
    // dresses it, unless a head is still loading.
    if (!side.stepperRepeating && !side.playerModel->IsCurrentlyLoadingCustomHead()) {
        DressFigure(side);
        return;
    }
    side.playerModel->TogglePlayerVisibility(false);
    // Player 1 is this machine's own user, the one whose figure is reported to the opponent.
    if (&side == &player1) {
        Screen().OnlineUpdatePlayerVisibility(false);
    }
    // Marked again so that OnUpdate comes back on the next frame; without it the figure could stay
    // hidden.
    side.stepDirty = true;
}

void TeamSelectionPrefabVariables::DressFigure(playerTeam& side) {
    const TeamSide teamSide = Screen().SideOf(side.player);
    const eTeam team = SelectedTeam(side);
    // The uniform stepper listens to this, so it hears of the team before its Uniform is read for
    // the model.
    side.OnTeamValueChanged.Raise(teamSide, team);
    side.playerModel->UpdateModel(team, side.Uniforms().Uniform(), teamSide);
    if (&side == &player1) {
        Screen().OnTeamHoverInFriendlyMode(team);
        Screen().OnlineUpdateHead(TeamSelectionView::kOpponentFigure, teamSide, team);
        Screen().OnlineUpdateUniformType(TeamSelectionView::kOpponentFigure, team, side.Uniforms().Uniform(), teamSide);
    }
    // The pending uniform is used once: the exchange leaves None, so later dressings do not bring
    // back an old choice.
    side.Uniforms().Choose(std::exchange(side.pendingUniform, eUniformType::None));
}

void TeamSelectionPrefabVariables::UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate) {
    TeamSelectBaseVariables::UpdateSelectionInfo(p, teamID, false);
    const playerTeam& side = SideOf(p);
    side.Uniforms().ApplyTeamColor(ScreenParts::ReadableAccent(SelectedTeam(side)));
}

void TeamSelectionPrefabVariables::SetToTeam(singleTeam& p, int t, const Teams& teamID) {
    // Tested before teamID is indexed. With a Count of 30, 0 to 29 pass, while -1 and 30 change
    // nothing.
    if (t < 0 || t >= p.Count()) {
        return;
    }
    SideOf(p).OnTeamValueChanged.Raise(Screen().SideOf(p.player), teamID[t]);
    TeamSelectBaseVariables::SetToTeam(p, t, teamID);
    // The figure has yet to follow.
    p.stepDirty = true;
}

void TeamSelectionPrefabVariables::ShowHomeAndAway() {
    for (playerTeam* side : {&player1, &player2}) {
        ScreenParts::Play(side->homeAwayIndicator, Screen().HomeTeam() == side->player ? "Home" : "Road");
        // A change of sides concerns the uniform as well as the indicator, so both figures are
        // marked to be dressed again.
        side->stepDirty = true;
    }
}

void TeamSelectionPrefabVariables::ShowUsers() const {
    // An online game shows P2 at once, even while nobody has joined. A season game without a
    // second player shows the computer's label but no join hint.
    player2.userLabel->SetKey(player2HasJoined || IsOnlineGame() ? "P2" : "CPUName");
    MenuUtils::SetActive(localJoinHint, !player2HasJoined && !IsOnlineGame() && !GameSetup::Current().IsSeasonMode());
}

void TeamSelectionPrefabVariables::ToggleHomeAway() {
    // The sides stay fixed once the view has locked them or the choices have been handed over.
    if (!Screen().AreSidesLocked() && !_hasHandedOver) {
        Screen().ToggleTeamSides();
        FollowSideSwap();
    }
}

// Reads the sides from the view, so the view must have swapped them first. ToggleHomeAway sees to
// that itself; OnlineOpponentToggledSides calls this alone and relies on its caller for it.
void TeamSelectionPrefabVariables::FollowSideSwap() {
    App::M().Uniform().Data().SwapTeams();
    for (playerTeam* side : {&player1, &player2}) {
        side->Uniforms().TakeSide(Screen().SideOf(side->player));
    }
    ShowHomeAndAway();
}

void TeamSelectionPrefabVariables::SwitchDayNight() {
    GameSetup& setup = GameSetup::Current();
    // A setup without a mode becomes an exhibition before its day time is flipped.
    if (setup.GameMode() == eGameMode::None) {
        setup.SetGameMode(eGameMode::Exhibition);
    }
    setup.SetDayTime(!setup.GetDayTime());
}

void TeamSelectionPrefabVariables::DisposePlayers() {
    // Reached both from the ranked hand-over and from OnDestroy; the exchange makes a second call
    // return at once.
    if (std::exchange(_arePlayersDisposed, true)) {
        return;
    }
    for (const playerTeam* side : {&player1, &player2}) {
        if (side->playerModel) {
            side->playerModel->Dispose();
        }
        if (side->button) {
            // The stepper refers to the figure just disposed of, so that link is cut here.
            side->Uniforms().teamSelectUniformModel = nullptr;
        }
    }
}

void TeamSelectionPrefabVariables::OnDestroy() {
    // The options popup may still be up when this screen goes, so it is closed from here.
    const PopupUIView* options = Popup_TeamSelectionOptionsVariables::CurrentInstance();
    if (options != nullptr && options->PopupController() != nullptr) {
        options->PopupController()->Close();
    }
    VexaPlayerHeads::UnloadBundles();
    DisposePlayers();
    TeamSelectBaseVariables::OnDestroy();
}

}  // namespace game
