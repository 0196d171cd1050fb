/*
 * Shows the list of men who may come into the game and turns a choice into an event for its owner.
 * SetPlayerSelectionMenu fills the header and the rows, and each row picks its own figures by game
 * mode. Input counts only between CompleteCreation, which sets _menuCreated, and the choice, which
 * sets _selectionMade. Show clears _menuCreated, so CompleteCreation has to come after it. Presses
 * arrive through HandleInput, the computer's steps through AutoSelectFrame, and a choice ends in
 * PlayerSelected. Online, the opening, the finished list and the leave after the outro are each a
 * meeting with the peer.
 */
#include "game/ui/screens/substitutions/player_substitution_view.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/core/text/unicode.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/camera/camera_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/input/input_utils.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/lists/ui_renderer.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

constexpr float kGreatestStamina = 99.0f;

/// How far the user's club has come in the postseason: 0 for the wild card series, 3 for the final; -1 when it is in
/// none.
int UsersPostseasonLevel(const Postseason& postseason) {
    // Without a series the level is -1, which passes the callers' tests for an early round, so a
    // club that is out is treated like one in the first rounds.
    const std::shared_ptr<PostseasonSeries> series = postseason.GetUserSeries();
    return series ? engine::ToInt(series->Level()) : -1;
}

// A value outside the three gives an empty text, and the label stays blank.
std::string HandText(eHandedness hand) {
    switch (hand) {
        case eHandedness::Left:
            return UILocalization::kPlayerLeftHand();
        case eHandedness::Right:
            return UILocalization::kPlayerRightHand();
        case eHandedness::Switch:
            return UILocalization::kPlayerSwitchHand();
        default:
            return {};
    }
}

}  // namespace

ENGINE_TYPE(UIPlayerSubstitutionRenderer, UIRendererBase) {
    ENGINE_FIELD(_playerTexture);
    ENGINE_FIELD(_playerName);
    ENGINE_FIELD(_playerHand);
    ENGINE_FIELD(_playerPosition);
    ENGINE_FIELD(_eraLabel);
    ENGINE_FIELD(_soLabel);
    ENGINE_FIELD(_avgLabel);
    ENGINE_FIELD(_hrLabel);
    ENGINE_FIELD(_sbLabel);
    ENGINE_FIELD(_pitcherStaminaFrame);
    ENGINE_FIELD(_pitcherStamina);
    ENGINE_FIELD(_playerStatusPanel);
    ENGINE_FIELD(_statsRoot);
    ENGINE_FIELD(_pitcherSection);
    ENGINE_FIELD(_batterSection);
    ENGINE_FIELD(_lightBackground);
}

ENGINE_TYPE(PlayerSubstitutionVariables, MenuUIView) {
    ENGINE_FIELD(_animationController);
    ENGINE_FIELD(_screenTitle);
    ENGINE_FIELD(_gamerTag);
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(_teamColor);
    ENGINE_FIELD(_template);
    ENGINE_FIELD(navBar);
}

ENGINE_TYPE(PlayerSubstitutionView, UIScreenView) {}

// Data is stored first because StatsToShow and ShowStamina read it and not the parameter. The
// player in it must not be null.
void UIPlayerSubstitutionRenderer::SetData(const PlayerSubstitutionData& data) {
    Data = data;
    const PlayerData& player = *data.Data;
    // Any state but Available, Current included, hides the figures and shows the status panel
    // instead.
    const bool isAvailable = data.State == PlayerSubstitutionData::ePlayerState::Available;
    SetLabel(_playerName, engine::ToUpper(player.FirstName() + " " + player.LastName()));
    SetPicture(_playerTexture, TeamAssets::GetPlayerPictureFor(player.Id(), Setup().GetTeam(data.Side)));
    // Whoever comes in to bat is known by how he bats; a fielder or a runner by how he throws.
    SetLabel(_playerHand, HandText(data.IsBatter ? player.BatSide() : player.ThrowSide()));
    if (data.ShowsBatting()) {
        SetLabel(_playerPosition, ZarvoTeamPositionExt::GetPositionShortName(player.NaturalPosition()));
    } else {
        // The slot in the rotation decides, not the natural position: whoever stands outside it,
        // also with the default slot of -1, reads RP.
        SetLabel(_playerPosition, data.IsInRotation() ? "SP" : "RP");
    }
    SetShown(_batterSection, data.ShowsBatting());
    SetShown(_pitcherSection, !data.ShowsBatting());
    SetShown(_statsRoot, isAvailable);
    SetShown(_playerStatusPanel, !isAvailable);

    // A missing record is replaced by an empty one in StatsToShow, so a new player shows zero
    // figures and needs no check here. The labels of both sections are filled, though only one
    // section is visible.
    const std::shared_ptr<PlayerStats> stats = StatsToShow();
    SetLabel(_avgLabel, stats->GetAVGasString());
    SetLabel(_hrLabel, stats->GetTotalStat(eStats::HomeRuns));
    SetLabel(_sbLabel, stats->GetTotalStat(eStats::StolenBases));
    SetLabel(_eraLabel, stats->GetERAasString());
    SetLabel(_soLabel, stats->GetTotalStat(eStats::StrikeOutsThrown));
    if (!data.ShowsBatting()) {
        ShowStamina();
    }
}

// Positions count from 0, so the first, third and fifth rows get the light background.
void UIPlayerSubstitutionRenderer::SetListPosition(int position) const {
    SetShown(_lightBackground.Get(), position % 2 == 0);
}

// The result depends on the mode, on how far the user's club has come, and on whether the row
// shows batting or pitching. Today's figures are added only on some of these paths; the others
// return a record as it is stored.
std::shared_ptr<PlayerStats> UIPlayerSubstitutionRenderer::StatsToShow() const {
    const int id = Data.Data->Id();
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const auto orEmpty = [](std::shared_ptr<PlayerStats> figures) {
        return figures ? figures : std::make_shared<PlayerStats>();
    };
    // In a postseason the stored figures are the postseason's.
    const std::shared_ptr<PlayerStats> stored = orEmpty(players.GetPlayerStats(id));
    // Today's counters are added to a copy, because the stored record is shared with the player
    // data. With 10 home runs stored and 1 today the row shows 11 and the store keeps 10, however
    // often the row is filled. A man without a record today gets the plain copy.
    const auto withToday = [this, id](const std::shared_ptr<PlayerStats>& figures) {
        const std::shared_ptr<PlayerStats> sum = figures->CopyCounters();
        if (const auto today = Setup().GetTeamPlayerStats(Data.Side)->GetPlayerStatsRecord(id)) {
            sum->UpdatePlayerStats(*today, eStatUpdateMode::eBoth);
        }
        return sum;
    };
    const bool batting = Data.ShowsBatting();
    GameProgress& progress = *UISession::MainUser()->GameProgress();
    switch (Setup().GameMode()) {
        case eGameMode::Franchise: {
            // An all-star's figures are his own club's, and a game among all-stars adds nothing to them.
            const eTeam playingFor = Setup().GetTeam(Data.Side);
            // An all-star team is not the club the man belongs to, so the club is taken from the
            // player himself.
            const bool isAllStar = eTeamExtension::IsAllStar(playingFor);
            const eTeam club = isAllStar ? Data.Data->Team() : playingFor;
            const Season& season = *progress.Franchise()->CurrentSeason();
            // Only a finished regular season leads into the postseason cases. While it is still
            // being played, or for a man without a club, the code goes on to the return at the end
            // of this case.
            if (club != eTeam::None && season.Completed()) {
                const int level = UsersPostseasonLevel(*season.Postseason());
                // Levels -1, 0 and 1 count as early: a batter then shows his regular season, a
                // pitcher the stored record, both without today's game.
                if (batting && level <= 1) {
                    return orEmpty(players.GetPlayerStatsRegularSeason(id));
                }
                if (!batting && level < 2) {
                    return stored;
                }
                // From level 2 on, a pitcher's figures come from the postseason's own records. A
                // batter passes all three tests here and ends at the last return, with the stored
                // record plus today.
                if (!batting) {
                    const auto postseason = orEmpty(season.Postseason()->GetPlayerStatsByPlayerId(id));
                    return isAllStar ? postseason : withToday(postseason);
                }
            }
            return isAllStar ? stored : withToday(stored);
        }
        // Splits at the same level as the franchise but knows no all-stars. At level 1 a batter
        // gets his regular season; at level 2 he gets the stored record plus today.
        case eGameMode::Postseason: {
            const Postseason& postseason = *progress.StandalonePostseason();
            if (UsersPostseasonLevel(postseason) <= 1) {
                return batting ? orEmpty(players.GetPlayerStatsRegularSeason(id)) : stored;
            }
            return withToday(batting ? stored : orEmpty(postseason.GetPlayerStatsByPlayerId(id)));
        }
        // In the remaining modes today's game is not added.
        default:
            return stored;
    }
}

// The lineup card's entry comes first, since it holds the stamina of the game in progress. The
// record is read only for a man without an entry, and he must then have one.
void UIPlayerSubstitutionRenderer::ShowStamina() const {
    const std::shared_ptr<PlayerStats> record =
        Setup().IsSeasonMode() ? PlayerDataManager::Instance()->GetPlayerStats(Data.Data->Id())
                               : Setup().GetTeamPlayerStats(Data.Side)->GetPlayerStatsRecord(Data.Data->Id());
    const std::shared_ptr<PitcherEntry> entry =
        Setup().GetLineupCard(Data.Side)->GetPitcherEntryByPlayerId(Data.Data->Id());
    const float most = entry ? entry->GameData()->MaxStamina() : record->MaxStamina();
    const float left = entry ? entry->GameData()->Stamina() : record->SavedStamina();
    // The frame's length stands for the man's greatest stamina and the fill inside it for what is
    // left. A greatest stamina of 66 gives a frame of 66 / 99, about two thirds of the full
    // length, and anything above 99 is held at the full length.
    _pitcherStaminaFrame->GetNode().SetLocalScale({engine::Clamp01(most / kGreatestStamina), 1.0f, 1.0f});
    // Outside the franchise the bar is always full. Within it, 40 left of 80 fills half, and the
    // test on most keeps a greatest stamina of zero from being divided by.
    SetFill(_pitcherStamina, Setup().GameMode() == eGameMode::Franchise && most > 0.0f ? left / most : 1.0f);
}

// The number comes from the animation clip and has to match a value of eAnimationList, as it is
// cast without a check.
void PlayerSubstitutionVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// Has to run before the list is filled, as the header, the rows and the input all go through
// MenuVariables. The subscription is what later tells LeaveAfterOutro that the outro is over.
void PlayerSubstitutionView::ResolveAssets() {
    MenuVariables = uiObject->GetComponent<PlayerSubstitutionVariables>();
    MenuVariables->OnAnimationFinished.Add(this, &PlayerSubstitutionView::OnAnimationFinished);
}

void PlayerSubstitutionView::Show() {
    UIScreenView::Show();
    // A flag left over from an earlier outro would end the wait in LeaveAfterOutro at once and cut
    // the next outro off.
    _isOutroFinished = false;
    _menuCreated = false;
    // A list that this device opened on its own has nobody to meet.
    _skipMultiplayerBarriers = !PauseFlow::IsShownOnBothPeers();
    // The skip flag has to be set by now, because MeetPeer reads it. The later meetings use the
    // same value, so it holds for the whole stay of the screen.
    MeetPeer(BarrierId::ShowMenu, [this] { Enter(); });
}

// OnEntered is raised as the intro starts and does not wait for its end.
void PlayerSubstitutionView::Enter() {
    PlayAnimation(MenuVariables->_animationController.Get(),
                  engine::ToInt(PlayerSubstitutionVariables::eAnimationList::Intro));
    OnEntered();
}

void PlayerSubstitutionView::CompleteCreation() {
    // From here on row clicks and HandleInput are let through; the next Show shuts them again.
    _menuCreated = true;
    // Both peers have the list in front of them before either chooses; the meeting itself adds nothing. It is held as
    // the list is built, and not once its intro ends: the other side's choice may close this list before that, and a
    // meeting that only one side holds is taken, on the other side, by the next screen that meets there, which would
    // then wait for good.
    MeetPeer(BarrierId::InitializeMenuInput, [] {});
}

// All meetings of this screen pass through here, so that none of them forgets the skip flag.
void PlayerSubstitutionView::MeetPeer(BarrierId barrier, std::function<void()> then) const {
    PauseFlow::MeetPeer(*this, barrier, _skipMultiplayerBarriers, std::move(then));
}

// Leaves in one of two ways: at once when no outro can be seen, or by way of LeaveAfterOutro,
// which puts off the base class's Hide until the clip is over. OnLeft is raised on both ways,
// after that Hide.
void PlayerSubstitutionView::Hide() {
    LetGoOfPrompts(*this);
    // Behind the board between half innings nothing is to be seen go.
    if (CameraManager::IsValid() && CameraManager::Instance()->CurrentMode() == CameraMode::Scoreboard) {
        // Switching the object off makes the hierarchy test below fail, and so leads to the
        // immediate leave.
        uiObject->SetActive(false);
    }
    // An inactive object would play no outro and report no end, so this way skips both the clip
    // and the HideMenu meeting.
    if (!MenuVariables || !MenuVariables->_animationController || !uiObject->IsActiveInHierarchy()) {
        UIScreenView::Hide();
        OnLeft();
        return;
    }
    PlayAnimation(MenuVariables->_animationController.Get(),
                  engine::ToInt(PlayerSubstitutionVariables::eAnimationList::Outro));
    engine::StartRoutine(*this, LeaveAfterOutro());
}

// Plays the outro without leaving the screen: neither the base class's Hide nor OnLeft is called.
// Marking the choice as made keeps further presses out while the list fades.
void PlayerSubstitutionView::FadeOut() {
    _selectionMade = true;
    if (!MenuVariables || !MenuVariables->_animationController) {
        SetShown(uiObject, false);
        return;
    }
    PlayAnimation(MenuVariables->_animationController.Get(),
                  engine::ToInt(PlayerSubstitutionVariables::eAnimationList::Outro));
}

// The ends of the other clips are of no interest, as only the leave waits for one.
void PlayerSubstitutionView::OnAnimationFinished(PlayerSubstitutionVariables::eAnimationList clip) {
    if (clip == PlayerSubstitutionVariables::eAnimationList::Outro) {
        _isOutroFinished = true;
    }
}

engine::Routine PlayerSubstitutionView::LeaveAfterOutro() {
    // A clip that never reports its end holds the leave up no longer than this.
    constexpr float kMostOutroSeconds = 1.0f;
    // Ends at whichever comes first: started at 20.0 seconds, the wait is over when the outro
    // reports its end, or at 21.0 at the latest.
    const float until = engine::Time::Real() + kMostOutroSeconds;
    co_await engine::Until([this, until] { return _isOutroFinished || engine::Time::Real() >= until; });
    // Comes only after the wait, since starting this clip sooner would cut the outro short.
    PlayAnimation(MenuVariables->_animationController.Get(),
                  engine::ToInt(PlayerSubstitutionVariables::eAnimationList::Initial));
    // The peer that goes to the full substitutions alone does not wait for the other.
    MeetPeer(BarrierId::HideMenu, [this] { Leave(); });
}

void PlayerSubstitutionView::Leave() {
    UIScreenView::Hide();
    OnLeft();
}

// True while the defense stands without a pitcher. Such a list cannot be backed out of:
// HandleInput ignores the back press, and ShowHeader takes the prompt away from whoever is
// choosing.
bool PlayerSubstitutionView::IsForcedSubstitution() const {
    return _substitutionType == PlayerSubtitutionType::Pitcher && Match().GetDefenseLineup()->LastPitcherRemoved();
}

// Tells whether a change of pitcher must be refused because the present one has not yet faced a
// batter. Only a user's own, unforced choice of a pitcher is tested; PlayerSelected asks here
// before it accepts a row.
bool PlayerSubstitutionView::MustFaceABatterFirst() const {
    // The computer and the online opponent keep to the rule on their own side.
    if (_substitutionType != PlayerSubtitutionType::Pitcher || IsObserver() || _drivingDevice == Device::Ai ||
        IsForcedSubstitution()) {
        return false;
    }
    // The rule falls away when nobody is pitching, when the pitcher has faced his batter, or when
    // he is injured.
    const std::shared_ptr<PlayerData> pitcher = Match().GetCurrentPitcher();
    if (!pitcher || Match().CurrentPitcherHasFacedOneBatter() ||
        PlayerDataManager::Instance()->GetPlayerInjury(pitcher->Id())) {
        return false;
    }
    // The introduction to the game may need this list to be used, and the rule would then block
    // its step. Without an onboarding manager the rule simply holds.
    return !OnboardingManager::IsValid() || !OnboardingManager::Instance()->NeedsPlayerSubstitutionMenu();
}

// The position is the row's index, the same number that PlayerSelected sends with the refusal. One
// outside the list is ignored.
void PlayerSubstitutionView::ReturnToRefusedRow(int position) {
    if (position >= 0 && position < std::ssize(_playerDataList)) {
        engine::StartRoutine(*this, HighlightOnceThePopupHasGone(&_playerDataList[position]->GetNode()));
    }
}

// The row is held by a Ref, as the list may be gone by the time the popup closes; the test after
// the waits covers that.
engine::Routine PlayerSubstitutionView::HighlightOnceThePopupHasGone(engine::Ref<engine::Node> row) {
    // The popup held the highlight; the row keeps the selection but not its look until it has it again.
    co_await engine::While([] { return App::M().Popup().open(); });
    co_await engine::EndOfFrame();
    // A choice made during the wait must not be followed by a new highlight.
    if (row && !_selectionMade) {
        HoverAndSelect(*row, _drivingDevice);
    }
}

// The kind and the device are stored before anything else, since the header, the rows and
// IsForcedSubstitution read them. The list's height is fitted after the rows are added, because it
// depends on their number. An empty list is allowed and selects nothing.
void PlayerSubstitutionView::SetPlayerSelectionMenu(PlayerSubtitutionType kind, Device device,
                                                    const std::vector<PlayerSubstitutionData>& rows) {
    _substitutionType = kind;
    _drivingDevice = device;
    HoldPromptsOf(*this, device);
    ShowHeader(kind);
    for (const PlayerSubstitutionData& row : rows) {
        AddRow(row);
    }
    FitListToRows();
    if (!_playerDataList.empty()) {
        UIKitExtensions::SetSelectedObject(&_playerDataList.front()->GetNode(), device);
    }
    ListenToInput();
    if (framework::DeviceExt::IsLocalUser(device)) {
        OnboardingPanel::Trigger(IsMainUserOn(Match().GetDefenseSide()) ? eTutorialCondition::PitcherReplacementOpened
                                                                        : eTutorialCondition::BatterReplacementOpened);
    }
}

void PlayerSubstitutionView::ShowHeader(PlayerSubtitutionType kind) const {
    // Indexed by the value of PlayerSubtitutionType, so the order must stay that of the
    // enumeration: Pitcher is 0, Batter 1, Fielder 2 and Runner 3.
    static constexpr UILocalization::Text kTitles[] = {
        UILocalization::kPitcherSubstitution, UILocalization::kBatterSubstitution, UILocalization::kFielderSubstitution,
        UILocalization::kRunnerSubstitution};
    const eTeam team = Setup().GetTeam(PlayerSubstitutionData::SideOf(kind));
    // An unknown kind is logged and gets the batter's title, as it would index past the end of the
    // table.
    if (!PlayerSubtitutionTypeExt::IsValid(kind)) {
        framework::Log::Warning("Unhandled PlayerSubtitutionType setting screen title: {}", engine::ToInt(kind));
    }
    const UILocalization::Text title =
        PlayerSubtitutionTypeExt::IsValid(kind) ? kTitles[engine::ToInt(kind)] : UILocalization::kBatterSubstitution;
    SetLabel(MenuVariables->_screenTitle, title());
    SetPicture(MenuVariables->_teamLogo, ClubLogo(team));
    MenuVariables->_teamColor->SetToTeam(team);
    if (_drivingDevice == Device::Ai) {
        SetLabel(MenuVariables->_gamerTag, UILocalization::kCPUName());
    } else {
        SetLabel(MenuVariables->_gamerTag,
                 IsObserver() ? Setup().OpponentGamerTag : MenuComponent::GetDeviceName(_drivingDevice));
    }

    const NavbarManager& prompts = *MenuVariables->navBar;
    // Whoever only watches the list can neither select nor go to the full substitutions, so both
    // prompts go.
    if (!framework::DeviceExt::IsLocalUser(_drivingDevice)) {
        prompts.RemoveNavbar(InputUtils::eInput::UI_Select);
    }
    if (!framework::DeviceExt::IsLocalUser(_drivingDevice)) {
        prompts.RemoveNavbar(InputUtils::eInput::UI_Action1);
    }
    // The observer's back press quits and does not close the list, as HandleInput shows, and its
    // prompt says so. The computer's list and a forced one have no way back and lose the prompt.
    if (IsObserver()) {
        prompts.SetNavbarTitle(InputUtils::eInput::UI_Back, UILocalization::kPromptQuit.key);
    } else if (_drivingDevice == Device::Ai || IsForcedSubstitution()) {
        prompts.RemoveNavbar(InputUtils::eInput::UI_Back);
    }
}

void PlayerSubstitutionView::AddRow(const PlayerSubstitutionData& data) {
    // Taken before the row is added, so it equals the row's index in _playerDataList. The click,
    // the peer's message and the striped background all rely on that.
    const int position = static_cast<int>(_playerDataList.size());
    UIPlayerSubstitutionRenderer* row =
        engine::Instantiate(*MenuVariables->_template, MenuVariables->_template->GetNode().Parent());
    row->GetNode().SetName(fmt::format("QuickSub_{}", position));
    row->GetComponent<engine::KeyNavigation>()->SetController(engine::ToInt(_drivingDevice));
    row->GetComponent<engine::HitArea>()->SetEnabled(framework::DeviceExt::IsLocalUser(_drivingDevice));
    // The click keeps the index and not the row. Its checks concern only presses on this device:
    // AutoSelectFrame calls PlayerSelected directly, since the computer's device would not pass
    // them.
    row->GetComponent<engine::Button>()->OnClicked.Add(this, [this, position] {
        if (_menuCreated && framework::DeviceExt::IsLocalUser(_drivingDevice)) {
            PlayerSelected(position);
        }
    });
    row->SetData(data);
    row->SetListPosition(position);
    // Switched on only once it is filled, so the template's own texts are not seen.
    row->GetNode().SetActive(true);
    _playerDataList.emplace_back(row);
}

void PlayerSubstitutionView::FitListToRows() const {
    // The list's gap between rows, and as many rows as the screen holds under the banner; more of them scroll.
    constexpr float kRowGap = 4.0f;
    constexpr int kMostRowsShown = 8;
    const engine::Node* rows = MenuVariables->_template->GetNode().Parent();
    engine::Widget* list = rows->Parent() != nullptr ? rows->Parent()->GetComponent<engine::Widget>() : nullptr;
    const engine::Widget* rowWidget = MenuVariables->_template->GetComponent<engine::Widget>();
    // Without either widget there is nothing to measure, and the list keeps the height it has.
    if (list == nullptr || rowWidget == nullptr) {
        return;
    }
    // At least one row's height is kept, even for an empty list. With rows 60 high, three of them
    // give 3 * 64 - 4 = 188, as no gap follows the last one, and twelve give the height of eight,
    // 508.
    const int shown = std::clamp(static_cast<int>(_playerDataList.size()), 1, kMostRowsShown);
    list->SetHeight(static_cast<float>(shown) * (rowWidget->Size().y + kRowGap) - kRowGap);
}

// The left bumper has no case of its own in HandleInput and acts there as a second back button.
void PlayerSubstitutionView::ListenToInput() {
    for (const UIInputType input :
         {UIInputType::SELECT, UIInputType::BACK, UIInputType::BUMPER_LEFT, UIInputType::ACTION_ONE}) {
        MenuVariables->Input().AddEventReceiver(input, this, &PlayerSubstitutionView::HandleInput);
    }
}

// Returns false when the press is not for this list, and true once it has been dealt with, even if
// nothing came of it.
bool PlayerSubstitutionView::HandleInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // The choice opens once both peers have built their lists.
    if (state != UIInputState::DOWN || !_menuCreated || _selectionMade || App::M().Popup().open()) {
        return false;
    }
    // An observer cannot touch the rows. Select forfeits the match only while that prompt is up,
    // and back quits only while it is not, so the two are never open together.
    if (IsObserver()) {
        if (type == UIInputType::SELECT && _forfeitInputActive) {
            DispatchEvent(UIEventID::eForfeitRankedMatch, device);
            NavigateBack();
        } else if (type == UIInputType::BACK && !_forfeitInputActive) {
            DispatchEvent(UIEventID::eNavQuit, device);
        }
        return true;
    }
    // A press from a second device does not act on a list that someone else is driving.
    if (device != _drivingDevice) {
        return false;
    }
    if (type == UIInputType::SELECT) {
        MenuUtils::ClickSelection(device);
    } else if (type == UIInputType::ACTION_ONE) {
        // Leaves _selectionMade alone, as no man has been chosen yet.
        DispatchEvent(UIEventID::eGotoFullSubstitutions, device);
    } else if (!IsForcedSubstitution()) {
        // Reached by back and the left bumper. In a forced substitution the press is swallowed
        // without effect.
        NavigateBack();
    }
    return true;
}

void PlayerSubstitutionView::NavigateBack() {
    // Set before the events go out, so that a second press cannot close the list twice.
    _selectionMade = true;
    MultiplayerManager::SendRPC("RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu", false);
    OnBackSelected();
}

// Common end of a user's click and the computer's walk through the list. The first accepted choice
// wins; later calls return at once.
void PlayerSubstitutionView::PlayerSelected(int position) {
    if (_selectionMade) {
        return;
    }
    if (position < 0 || position >= std::ssize(_playerDataList)) {
        framework::Log::Error("PlayerSubstitutionView.PlayerSelected: playerIndex out of range");
        return;
    }
    const PlayerSubstitutionData& row = _playerDataList[position]->Data;
    // Only an available man can be refused by this rule; a used one goes on to OnItemSelected,
    // marked as invalid. The refusal leaves _selectionMade false, so the list stays open for
    // another choice.
    if (row.State == PlayerSubstitutionData::ePlayerState::Available && MustFaceABatterFirst()) {
        DispatchEvent(UIEventID::eInvalidPitcherSubMustFaceBatter, position);
        return;
    }
    // A used man does not count as a choice, so the list stays open after he is picked.
    _selectionMade = row.State == PlayerSubstitutionData::ePlayerState::Available;
    if (_selectionMade && !IsObserver()) {
        // The index is sent and not the player's id, so both peers need their rows in the same
        // order. An observer sends nothing, since the choice was not his own.
        MultiplayerManager::SendRPC("RPC_PlayerSubstitution_SetFriendlyOpponentSelection", position);
    }
    OnItemSelected(row, _drivingDevice, !_selectionMade, false, framework::DeviceExt::IsLocalUser(_drivingDevice));
}

// Takes one step per call, so that the highlight is seen to travel down to the man. With the index
// at 0 and the man in row 2, two calls move the highlight to rows 1 and 2, and the third selects
// him. False means that he is not in the list or not available, and nothing has moved.
bool PlayerSubstitutionView::AutoSelectFrame(int wantedPlayerId) {
    const auto isWanted = [wantedPlayerId](const engine::Ref<UIPlayerSubstitutionRenderer>& row) {
        return row->Data.Data->Id() == wantedPlayerId &&
               row->Data.State == PlayerSubstitutionData::ePlayerState::Available;
    };
    if (std::ranges::none_of(_playerDataList, isWanted)) {
        return false;
    }
    if (isWanted(_playerDataList.at(_selectedPlayerIndexForAI))) {
        PlayerSelected(_selectedPlayerIndexForAI);
    } else {
        UIKitExtensions::SetSelectedObject(&_playerDataList.at(++_selectedPlayerIndexForAI)->GetNode(), Device::Ai);
    }
    return true;
}

// Sends no message itself, unlike NavigateBack, so closing on the peer's word is not echoed back
// to him.
void PlayerSubstitutionView::CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu) {
    if (goToPauseMenu) {
        DispatchEvent(UIEventID::eQuickSubsToPause);
    } else {
        OnBackSelected();
    }
}

void PlayerSubstitutionView::SetForfeitPromptEnable(bool enabled) {
    _forfeitInputActive = enabled;
    // The flag is kept for everyone, but only an observer's prompts change. Select is revealed
    // before it is renamed, because ShowHeader removes it on a list that no local user drives.
    // Back goes, as HandleInput ignores it while a forfeit is on offer.
    if (enabled && IsObserver()) {
        MenuVariables->navBar->RevealNavbar(InputUtils::eInput::UI_Select);
        MenuVariables->navBar->SetNavbarTitle(InputUtils::eInput::UI_Select,
                                              UILocalization::kPromptForfeitOpponent.key);
        MenuVariables->navBar->RemoveNavbar(InputUtils::eInput::UI_Back);
    }
}

}  // namespace game
