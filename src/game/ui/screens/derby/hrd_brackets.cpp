/*
 * Draws the derby bracket as fifteen cells, fills them from the derby's settings and plays
 * simulated turns into them. OnCreate builds the cells once; Init then gives them their round,
 * match and turn, and runs again after each new draw. Two indexes are shared by the methods: one
 * finds a cell by its place in the bracket, the other lists cells still waiting for a result.
 * AnimateResults depends on both, and on the turn number that Init recorded, so Init has to come
 * first. Confirm, back and the new-draw key arrive through handlers that OnStart registers.
 */
#include "game/ui/screens/derby/hrd_brackets.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_assets.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_player_list.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/derby/derby_select_batter_screen.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

using BracketHint = PromptManager::ButtonHint;
// Eight, four and two places for three rounds, plus one for the champion: 8 + 4 + 2 + 1.
constexpr int kCellCount = 15;
constexpr float kWhooshDelay = 0.3f;

void PlayBracketSound(std::string_view id) {
    engine::Global<engine::Audio>().Play(id);
}

/// A bracket that a player opened from the pause menu, which comes back when the bracket closes: the derby stands
/// paused behind it, where every other bracket is shown between turns with the clock running.
bool IsOpenedFromThePauseMenu() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    return derby && derby->pauseMenuManager() != nullptr && derby->pauseMenuManager()->isPaused;
}

// Counts the moment a key goes down, not its hold or release, and takes it from the primary or
// secondary device. While the controller-disconnect popup is open no press counts, so dismissing
// that popup cannot also close the bracket behind it.
bool IsPlayersPress(framework::Device device, UIInputState state) {
    return !App::M().Popup().IsControllerDisconnectPopupOpen() && state == UIInputState::DOWN &&
           (framework::DeviceExt::IsPrimary(device) || framework::DeviceExt::IsSecondary(device));
}

}  // namespace

ENGINE_TYPE(HRD_BracketsVariables, UIElement) {
    ENGINE_FIELD(anchors);
    ENGINE_FIELD(bracketLayoutAnimator);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(winnerLabel);
    ENGINE_FIELD(promptManager);
    ENGINE_FIELD(timeToWaitForSimulatedResults);
}

// ---- a cell ---------------------------------------------------------------------------------------------------------

void HRD_BracketsVariables::bracketUnit::SetRoundMatchTurn(int round, int match, int turn) {
    roundNum = round;
    matchNum = match;
    turnNum = turn;
    // A redraw with NoAnimation plays no state for a cell that has a team, so this call is what
    // puts the first column in its plain look after a new draw.
    if (round == 1) {
        Play("Normal");
    }
}

// Does nothing for a cell whose slot or animator is absent, so callers need not check either.
void HRD_BracketsVariables::bracketUnit::Play(std::string_view state) const {
    if (slot != nullptr && slot->stateAnimator != nullptr) {
        slot->stateAnimator->Play(state, 0);
    }
}

// ---- the view -------------------------------------------------------------------------------------------------------

engine::Routine HRD_BracketsVariables::Whoosh() {
    // Real time, because the bracket may be open while the derby is paused; a wait on game time
    // would not end until play resumed.
    co_await engine::RealSeconds(kWhooshDelay);
    PlayBracketSound("sfx_ui_woosh_banner_out");
}

void HRD_BracketsVariables::OnCreate() {
    _cells.clear();
    // Anchors beyond the fifteenth are ignored. With fewer than fifteen the cells are still
    // created, but SetResultsForRounds declines to fill them.
    for (size_t i = 0; i < anchors.size() && i < static_cast<size_t>(kCellCount); ++i) {
        bracketUnit cell;
        cell.slot = App::V().Segment().Instantiate<HRD_BracketSetupPlayerSlotView>(
            eElementID::DerbyBracketPlayerSegment, anchors[i], true);
        if (cell.slot != nullptr) {
            // The bracket's cells show results; the cursor stays on the bracket as a whole.
            if (auto* hit = cell.slot->GetComponent<engine::HitArea>()) {
                hit->SetEnabled(false);
            }
            if (cell.slot->stateAnimator != nullptr) {
                cell.slot->stateAnimator->SetUsesUnscaledTime(true);
            }
        }
        // Pushed even when the slot could not be created, so that a cell's index stays equal to
        // its anchor's index; the column arithmetic in SetResultsForRounds relies on that. Code
        // that uses the slot checks it for null.
        _cells.push_back(cell);
    }
    if (GlobalData::IsValid()) {
        // Run on the global data object instead of this screen, so the delayed sound does not hang
        // on the bracket still being there.
        engine::StartRoutine(*GlobalData::Instance(), Whoosh());
    }
}

void HRD_BracketsVariables::OnStart() {
    if (_titleBarAnchor != nullptr) {
        _titleBar = App::V().Segment().Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor);
    }
    UpdateTitleBar();
    Init(AnimationPlayType::SnapInto);
    UIElement::Init();
    Input().AddEventReceiver(UIInputType::SELECT, this, &HRD_BracketsVariables::HandleSelectReceived);
    // Opened from the pause menu, the bracket goes back to it by the back key too, as the game's other pages do.
    Input().AddEventReceiver(UIInputType::BACK, this, &HRD_BracketsVariables::HandleBackReceived);
    // The new draw that the bracket's hint offers before the first pitch.
    Input().AddEventReceiver(UIInputType::ACTION_TWO, this, &HRD_BracketsVariables::HandleActionTwoReceived);
    // Set last: until now a completion callback is stored for Init to call, and from here on it is
    // called as soon as it is given.
    startFinished = true;
}

void HRD_BracketsVariables::UpdateTitleBar() {
    if (_titleBar == nullptr || !DerbyGame::IsValid() || DerbyGame::Instance()->settings() == nullptr) {
        return;
    }
    const DerbyData& derby = *DerbyGame::Instance()->settings();
    const int r = derby.currentRoundNum;
    std::string_view key;
    // The round number counts from zero, and the final is tested first because its number depends
    // on the derby's length. A one-round derby has r = 0 and 0 + 1 == 1, so it reads as the final
    // and not as round 1; with two rounds r = 1 is the final, with three it is round 2. A number
    // past these leaves the title as it was.
    if (r + 1 == derby.numRoundsTotal || r == 2) {
        key = "HomeRunDerbyFinalRound";
    } else if (r == 1) {
        key = "HomeRunDerbyRound2";
    } else if (r == 0) {
        key = "HomeRunDerbyRound1";
    } else {
        return;
    }
    _titleBar->Init(key, true);
}

// Works whichever comes first, the callback or the start: an early one is kept for Init, a late
// one runs at once. An empty late callback is ignored.
void HRD_BracketsVariables::SetInitializationCompleteCallback(std::function<void()> callback) {
    if (!startFinished) {
        OnInitCompleteCallback = std::move(callback);
    } else if (callback) {
        callback();
    }
}

// The new-draw hint goes once the derby has started, matching HandleActionTwoReceived, which
// rerolls nothing from then on.
void HRD_BracketsVariables::ResetPrompt() {
    if (promptManager != nullptr && settings != nullptr && settings->derbyStarted) {
        promptManager->RemovePrompt(BracketHint::button_4, false);
    }
    ShowBackPrompt();
}

void HRD_BracketsVariables::ShowBackPrompt() {
    if (promptManager == nullptr) {
        return;
    }
    if (IsOpenedFromThePauseMenu()) {
        promptManager->RevealPrompt(BracketHint::button_2);
    } else {
        promptManager->RemovePrompt(BracketHint::button_2, true);
    }
}

// Rebuilds the whole view from the settings; the cells themselves are kept. Called at start and
// again after a reroll, so it clears both indexes before filling them. Without a derby it destroys
// the screen and returns before the completion callback.
void HRD_BracketsVariables::Init(AnimationPlayType playType) {
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>(true)) {
        animator->SetUsesUnscaledTime(true);
    }
    bracketUnits.clear();
    settings = DerbyGame::IsValid() ? DerbyGame::Instance()->settings() : nullptr;
    if (settings == nullptr) {
        engine::Destroy(&GetNode());
        return;
    }
    brackets.clear();
    // Records how far the current match had got when the bracket was drawn. AnimateResults later
    // uses it to tell how many of the results belong to that unfinished match.
    turnNumAtStart = settings->currentTurnNum();
    if (promptManager != nullptr) {
        if (settings->derbyStarted) {
            promptManager->RemovePrompt(BracketHint::button_4, false);
        } else {
            promptManager->RevealPrompt(BracketHint::button_4);
        }
    }
    ShowBackPrompt();
    const int rounds = settings->numRoundsTotal;
    // Other lengths have no column mapping: firstColumn would be negative for four rounds and
    // index before the table of column starts.
    if (rounds >= 1 && rounds <= 3) {
        SetResultsForRounds(rounds, playType);
    } else {
        framework::Log::Error("The bracket cannot show a derby of {0} rounds.", rounds);
    }
    if (bracketLayoutAnimator != nullptr) {
        bracketLayoutAnimator->Play(rounds == 1 ? "1RoundLayout" : rounds == 2 ? "2RoundLayout" : "3RoundLayout");
    }
    if (OnInitCompleteCallback) {
        // Moved out and cleared before the call, so a callback that sets another one does not have
        // it wiped afterwards, and a reroll does not call the old one again.
        auto callback = std::move(OnInitCompleteCallback);
        OnInitCompleteCallback = nullptr;
        callback();
    }
    // A static shared with the pause menu: drawing a bracket turns pausing off, and it stays off
    // until other code sets it again.
    DerbyPauseMenuManager::canPause = false;
}

// The index is worked out from the cell's address, so the argument must be an element of _cells
// itself, not a copy.
void HRD_BracketsVariables::Register(bracketUnit& cell, int round, int match, int turn) {
    cell.SetRoundMatchTurn(round, match, turn);
    brackets[cell.Key()] = static_cast<size_t>(&cell - _cells.data());
}

HRD_BracketsVariables::bracketUnit* HRD_BracketsVariables::Find(int round, int match, int turn) {
    // The same number that Key() gives at registration: round 1, match 3, turn 2 is 132. Matches
    // and turns must stay below ten or two places could share a key. The pointer returned goes
    // into _cells and holds as long as that vector is not resized.
    const auto found = brackets.find(round * 100 + match * 10 + turn);
    return found == brackets.end() ? nullptr : &_cells[found->second];
}

void HRD_BracketsVariables::SetResultsForRounds(int rounds, AnimationPlayType playType) {
    // Guards all the fixed indexes below, and makes the last cell the fifteenth, the champion's.
    if (_cells.size() < static_cast<size_t>(kCellCount)) {
        return;
    }
    // The template lays the cells out for three rounds: eight, four, two, then the winner. A shorter derby uses the
    // later columns.
    const int firstColumn = 3 - rounds;
    // Index of the first cell of each column. For two rounds firstColumn is 1: cells 0 to 7 are
    // emptied, 8 to 11 become round 1, and 12 and 13 round 2. Cell 10 has i = 2, giving match 2,
    // turn 1.
    const int columnStart[] = {0, 8, 12};
    for (int column = 0; column < firstColumn; ++column) {
        const int size = 8 >> column;
        for (int i = 0; i < size; ++i) {
            SetBracketEmpty(_cells[static_cast<size_t>(columnStart[column] + i)]);
        }
    }
    for (int column = firstColumn; column < 3; ++column) {
        const int round = column - firstColumn + 1;
        const int size = 8 >> column;
        for (int i = 0; i < size; ++i) {
            bracketUnit& cell = _cells[static_cast<size_t>(columnStart[column] + i)];
            const int match = i / 2 + 1;
            const int turn = i % 2 + 1;
            Register(cell, round, match, turn);
            SetTeamResults(settings->GetResultsOfTurn(round, match, turn, true), cell, playType, false, false);
        }
    }
    bracketUnit& winner = _cells.back();
    // The champion's place is registered as one round past the final, so GetFollowingBracket and
    // UpdatePreviousWinnerLoser treat it like any other next cell.
    Register(winner, rounds + 1, 1, 1);
    SetTeamResults(settings->GetWinningTeamResult(), winner, AnimationPlayType::TransitionInto, false, false);
}

void HRD_BracketsVariables::SetBracketEmpty(bracketUnit& cell) {
    cell.Play("Empty");
}

void HRD_BracketsVariables::SetTeamResults(const std::optional<DerbyTurnResult>& result, bracketUnit& cell,
                                           AnimationPlayType playType, bool dontShowWinner,
                                           bool dontShowNumericalResults) {
    // Such a cell is still open and joins the list that PutTheRightResultInTheRightBracket
    // searches. A cell is not taken off the list when its result arrives; Init empties it.
    if (!result.has_value() || result->team == nullptr || !result->turnHasStarted) {
        bracketUnits.push_back(static_cast<size_t>(&cell - _cells.data()));
    }
    SetTeamResultsStatic(result, cell, playType, dontShowWinner, dontShowNumericalResults);
}

// Draws one cell without touching the list of open cells, which is why updates during the
// animation can use it directly. A missing result or team gives the "Empty" state and leaves the
// texts alone.
void HRD_BracketsVariables::SetTeamResultsStatic(const std::optional<DerbyTurnResult>& result, bracketUnit& cell,
                                                 AnimationPlayType playType, bool dontShowWinner,
                                                 bool dontShowNumericalResults) {
    HRD_BracketSetupPlayerSlotView* slot = cell.slot;
    if (slot == nullptr) {
        return;
    }
    if (!result.has_value() || result->team == nullptr) {
        cell.awaitsOutcome = false;
        cell.Play("Empty");
        return;
    }
    // The turn has been played but its match is undecided. UpdatePreviousWinnerLoser uses this to
    // know that it should ask the settings again.
    cell.awaitsOutcome = result->turnHasStarted && !result->turnIsWinner.has_value();
    const DerbyTeamData& team = *result->team;
    if (team.humanID != -1 && slot->stateAnimator != nullptr) {
        slot->stateAnimator->SetTrigger(HRD_BracketSetupPlayerSlotView::isHumanPlayer);
    }
    const bool animate = playType == AnimationPlayType::TransitionInto;
    const bool snap = playType == AnimationPlayType::SnapInto;
    std::string_view state;
    if (result->turnIsWinner.has_value()) {
        const bool won = *result->turnIsWinner;
        // The outcome is held back in pendingWinner and the cell looks neutral, until
        // UpdatePreviousWinnerLoser reveals both places of the match together.
        if (dontShowWinner) {
            cell.pendingWinner = won;
            state = animate ? "Next" : "Normal";
            PlayBracketSound(kUpdateSound);
        } else {
            state = won ? "Winner" : "Loser";
            PlayBracketSound(won ? kCongratulationSound : kUpdateSound);
        }
    } else {
        state = animate ? "Next" : "Normal";
        if (animate) {
            PlayBracketSound(kCongratulationSound);
        }
    }
    // NoAnimation changes the texts and pictures but leaves the animator in its present state.
    if (animate || snap) {
        cell.Play(state);
    }
    const PlayerData* batter = team.batterData.get();
    if (batter != nullptr) {
        if (slot->fullName != nullptr) {
            slot->fullName->SetText(batter->FirstName() + " " + batter->LastName());
        }
        const auto picture = TeamAssets::GetPlayerPicture(batter->Id());
        if (picture != nullptr) {
            if (slot->portrait != nullptr) {
                slot->portrait->SetTexture(picture);
            }
            if (slot->portraitShadow != nullptr) {
                slot->portraitShadow->SetTexture(picture);
            }
        }
    }
    if (slot->distance != nullptr) {
        // Without a distance, or when numbers are held back, the label shows a dash and the unit
        // is blanked with it. A distance is rounded to the nearest whole number, so 431.6 reads
        // 432.
        const bool show = !dontShowNumericalResults && result->longestHR.has_value();
        slot->distance->SetText(show ? std::to_string(static_cast<int>(std::lround(*result->longestHR))) : "-");
        if (slot->feetLabel != nullptr) {
            slot->feetLabel->SetText(show ? engine::Localize("FeetAbbreviation") : "");
        }
    }
    if (slot->HR != nullptr) {
        slot->HR->SetText(
            !dontShowNumericalResults && result->numberOfHRs.has_value() ? std::to_string(*result->numberOfHRs) : "-");
    }
    const bool computer = team.playerType == eDerbyPlayerType::AI;
    if (slot->controlLabel != nullptr) {
        slot->controlLabel->GetNode().SetActive(!computer);
        if (team.playerType == eDerbyPlayerType::Player1) {
            // Human ids count from zero, so id 0 is shown as 1.
            slot->controlLabel->SetText(std::to_string(team.humanID + 1));
        }
    }
    if (slot->tokenPlayer != nullptr) {
        slot->tokenPlayer->SetActive(!computer);
    }
    if (slot->tokenAI != nullptr) {
        slot->tokenAI->SetActive(computer);
    }
    if (slot->matchTeamColor != nullptr && batter != nullptr) {
        slot->matchTeamColor->SetToTeam(batter->Team());
    }
}

void HRD_BracketsVariables::PutTheRightResultInTheRightBracket(const DerbyTurnResult& result) {
    for (const size_t index : bracketUnits) {
        bracketUnit& cell = _cells[index];
        if (cell.roundNum == result.roundNum && cell.matchNum == result.matchNum && cell.turnNum == result.turnNum) {
            SetTeamResults(result, cell, AnimationPlayType::TransitionInto, true, false);
            // Must leave the loop here: SetTeamResults may append to the list being walked, which
            // would invalidate the loop's iterators.
            return;
        }
    }
}

HRD_BracketsVariables::bracketUnit* HRD_BracketsVariables::GetFollowingBracket(const bracketUnit& cell,
                                                                               int turnsPerMatch) {
    // Keeps the remainder below from dividing by zero.
    const int t = std::max(turnsPerMatch, 1);
    // Two neighbouring matches feed one match of the next round. With two turns per match, round 1
    // match 3 leads to round 2, match 2, turn 1, and match 4 to turn 2 of the same match.
    if (bracketUnit* next = Find(cell.roundNum + 1, (cell.matchNum - 1) / 2 + 1, (cell.matchNum - 1) % t + 1)) {
        return next;
    }
    return Winner();
}

void HRD_BracketsVariables::UpdateSelf(bracketUnit& cell, AnimationPlayType playType, bool dontShowWinner,
                                       bool dontShowNumericalResults) {
    if (settings == nullptr) {
        return;
    }
    SetTeamResultsStatic(settings->GetResultsOfTurn(cell.roundNum, cell.matchNum, cell.turnNum, true), cell, playType,
                         dontShowWinner, dontShowNumericalResults);
}

void HRD_BracketsVariables::UpdatePreviousWinnerLoser(const bracketUnit& cell, int turnsPerRound) {
    if (cell.roundNum <= 1) {
        return;
    }
    // The inverse of GetFollowingBracket: the cell at match 2, turn 1 was fed by match 1 + 2 * (2
    // - 1) = 3 of the round before.
    const int feedingMatch = cell.turnNum + turnsPerRound * (cell.matchNum - 1);
    for (int turn = 1; turn <= turnsPerRound; ++turn) {
        bracketUnit* fed = Find(cell.roundNum - 1, feedingMatch, turn);
        if (fed == nullptr) {
            continue;
        }
        std::optional<bool> won = fed->pendingWinner;
        // A turn drawn by Init before its match was decided has no held-back outcome, so the
        // settings are asked again. If they have none either, the cell stays as it is and a later
        // call can still settle it.
        if (!won.has_value() && fed->awaitsOutcome && settings != nullptr) {
            const std::optional<DerbyTurnResult> result =
                settings->GetResultsOfTurn(fed->roundNum, fed->matchNum, fed->turnNum, true);
            won = result.has_value() ? result->turnIsWinner : std::nullopt;
        }
        if (!won.has_value()) {
            continue;
        }
        fed->awaitsOutcome = false;
        fed->Play(*won ? "Winner" : "Loser");
    }
}

void HRD_BracketsVariables::AnimateSimulatedResults(const std::vector<DerbyTurnResult>& results) {
    // A new batch replaces the one still playing, so two routines never fill the cells at once.
    _animation.Stop();
    _animation = StartRoutine(AnimateResults(results));
}

// Takes the results by value because the routine goes on over many waits, after the caller's
// vector may be gone. It plays them in three stages: the rest of a match already begun, then whole
// matches, then the turns of a match left unfinished.
engine::Routine HRD_BracketsVariables::AnimateResults(std::vector<DerbyTurnResult> results) {
    if (results.size() > bracketUnits.size()) {
        framework::Log::Error("Too many results passed into AnimateSimulatedResults!");
        co_return;
    }
    if (settings == nullptr) {
        co_return;
    }
    const float wait = timeToWaitForSimulatedResults;
    const int t = std::max(settings->derbyConstants().defaultTurnsPerMatch, 1);
    const int count = static_cast<int>(results.size());
    int i = 0;
    // Runs after a match's last turn: puts the team in its next cell with the numbers hidden, then
    // reveals winner and loser in the cells that fed it.
    const auto advance = [&](const DerbyTurnResult& last, bool skipWinner) {
        bracketUnit* placed = Find(last.roundNum, last.matchNum, last.turnNum);
        if (placed == nullptr) {
            return;
        }
        bracketUnit* next = GetFollowingBracket(*placed, t);
        if (next == nullptr) {
            return;
        }
        // The champion's place is drawn once the derby has its winner; the final's two places are decided all the same.
        if (!skipWinner || next != Winner()) {
            UpdateSelf(*next, AnimationPlayType::TransitionInto, true, true);
        }
        UpdatePreviousWinnerLoser(*next, 2);
    };
    if (turnNumAtStart != 0) {
        // With two turns per match and one already played at the start, 2 - 1 = 1 result completes
        // the match.
        while (i < t - turnNumAtStart && i < count) {
            co_await engine::RealSeconds(wait);
            PutTheRightResultInTheRightBracket(results[static_cast<size_t>(i)]);
            ++i;
        }
        co_await engine::Seconds(wait);
        if (i > 0) {
            advance(results[static_cast<size_t>(i - 1)], false);
        }
    }
    // True while a whole match is left. With five results, t = 2 and i = 1, it plays results 1 and
    // 2, then 3 and 4, and stops at i = 5. With four it stops at i = 3 and leaves the last to the
    // closing loop.
    while (i < count - t + 1) {
        for (int k = 0; k < t; ++k) {
            co_await engine::RealSeconds(wait);
            PutTheRightResultInTheRightBracket(results[static_cast<size_t>(i + k)]);
        }
        co_await engine::RealSeconds(wait);
        advance(results[static_cast<size_t>(i + t - 1)], true);
        UpdateTitleBar();
        i += t;
    }
    // Drawn here because the loop above passes over the champion's cell.
    if (settings->winningDerbyTeam != nullptr && Winner() != nullptr) {
        SetTeamResultsStatic(settings->GetWinningTeamResult(), *Winner(), AnimationPlayType::TransitionInto, false,
                             false);
    }
    for (; i < count; ++i) {
        co_await engine::RealSeconds(wait);
        PutTheRightResultInTheRightBracket(results[static_cast<size_t>(i)]);
    }
}

bool HRD_BracketsVariables::HandleSelectReceived(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!IsPlayersPress(device, state)) {
        return false;
    }
    // Before the first pitch the confirm also starts the derby's next step, so the finish callback
    // is called at once, ahead of the closing animation.
    if (settings != nullptr && !settings->derbyStarted) {
        for (engine::Component* component : GetNode().Components()) {
            if (auto* finished = dynamic_cast<IDerbyUIFinishedCallback*>(component)) {
                StartRoutine(Whoosh());
                finished->CallAndClearFinishCallback();
                break;
            }
        }
    }
    Close(UISound::SoundType::eSelect);
    return true;
}

bool HRD_BracketsVariables::HandleBackReceived(UIElement*, Device device, UIInputType, UIInputState state) {
    // A bracket shown between turns ignores the back key; it can be left by confirm.
    if (!IsPlayersPress(device, state) || !IsOpenedFromThePauseMenu()) {
        return false;
    }
    Close(UISound::SoundType::eBack);
    return true;
}

void HRD_BracketsVariables::Close(UISound::SoundType sound) {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play("close", 0);
    }
    if (GlobalData::IsValid()) {
        engine::StartRoutine(*GlobalData::Instance(), Whoosh());
    }
    UISound::Play(sound);
}

bool HRD_BracketsVariables::HandleActionTwoReceived(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN ||
        (!framework::DeviceExt::IsPrimary(device) && !framework::DeviceExt::IsSecondary(device))) {
        return false;
    }
    // Once play has begun the seeds are fixed. The press is still reported as handled, but changes
    // nothing.
    if (settings == nullptr || settings->derbyStarted) {
        return true;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eRandom);
    settings->RerollSeeds();
    // The seeds changed under the cells, so the whole bracket is read again from the settings.
    Init(AnimationPlayType::NoAnimation);
    return true;
}

}  // namespace game
