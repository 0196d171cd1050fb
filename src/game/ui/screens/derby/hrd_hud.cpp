/*
 * Keeps the display of a derby turn in step with the derby. What identifies the two contestants is
 * filled in when the HUD is enabled, while the clock, home runs, longest drive and bonus marks are
 * read again from the derby at every update. Derby events switch the clock between dashes and
 * time, clear the marks and indicators for a new turn and show the bonus banner. The swing
 * indicators are driven by callbacks that OnCreate hands to the derby, so the derby has to exist
 * by then.
 */
#include "game/ui/screens/derby/hrd_hud.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_assets.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/ui/screens/derby/derby_widgets.h"
#include "game/ui/theming/match_team_color.h"
#include "utils/misc/utilities.h"

namespace game {

namespace {

using DerbyWidgets::PlayState;
using DerbyWidgets::Show;
using DerbyWidgets::Write;

constexpr float kBonusBannerSeconds = 4.0f;
// Each slot owns four neighbouring entries of bonusMarkers: two shown for bonuses won, then the
// two shown in their stead while those are not won.
constexpr int kMarksPerSlot = 4;

}  // namespace

ENGINE_TYPE(HRD_HUDSlot) {
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(name);
    ENGINE_FIELD(longestDistance);
    ENGINE_FIELD(homeRuns);
    ENGINE_FIELD(controllerTag);
    ENGINE_FIELD(token);
    ENGINE_FIELD(uniqueID);
    ENGINE_FIELD(cpu);
    ENGINE_FIELD(colorRef);
}

ENGINE_TYPE(HRD_HUD, engine::Component) {
    ENGINE_FIELD(timer);
    ENGINE_FIELD(slot1);
    ENGINE_FIELD(slot2);
    ENGINE_FIELD(SwingEarlyAnimator);
    ENGINE_FIELD(SwingLateAnimator);
    ENGINE_FIELD(SwingInsideAnimator);
    ENGINE_FIELD(SwingOutsideAnimator);
    ENGINE_FIELD(bonusMarkers);
    ENGINE_FIELD(plusThirty);
}

// The static empty string gives the returned reference something to refer to when there is no
// timer.
const std::string& HRD_HUD::TimerText() const {
    static const std::string kNone;
    return timer ? timer->Text() : kNone;
}

void HRD_HUD::OnCreate() {
    timerInitted = false;
    Write(timer, "");
    DerbyEvents& events = DerbyGame::Events();
    _subscriptions.Add(events.DerbyContextStart, this, &HRD_HUD::OnContextStart);
    _subscriptions.Add(events.DerbyTurnStart, this, &HRD_HUD::OnTurnStart);
    _subscriptions.Add(events.DerbyTimeBonus, this, &HRD_HUD::OnTimeBonus);
    _subscriptions.Add(events.DerbyGameEnd, this, &HRD_HUD::OnGameEnd);
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        const engine::Ref<HRD_HUD> self(this);
        // The derby is handed these callbacks and OnDestroy does not take them back, so each holds
        // a Ref and tests it on every call.
        const auto call = [self](void (HRD_HUD::*show)()) {
            return [self, show] {
                if (self) {
                    (self.Get()->*show)();
                }
            };
        };
        derby->SetEarlyLateIndicatorActions(call(&HRD_HUD::ShowEarlyIndicator), call(&HRD_HUD::ShowLateIndicator),
                                            call(&HRD_HUD::ShowInsideIndicator), call(&HRD_HUD::ShowOutsideIndicator));
    }
}

void HRD_HUD::OnDestroy() {
    _subscriptions.Clear();
}

void HRD_HUD::OnContextStart(std::shared_ptr<DerbyData> /*settings*/) {
    timerInitted = false;
    Write(timer, "--");
}

void HRD_HUD::OnGameEnd(bool /*earlyExit*/, std::shared_ptr<DerbyData> /*settings*/) {
    timerInitted = false;
}

void HRD_HUD::OnTurnStart(engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>) {
    Write(timer, "");
    timerInitted = true;
    for (const engine::Ref<engine::Node>* indicator :
         {&SwingEarlyAnimator, &SwingLateAnimator, &SwingInsideAnimator, &SwingOutsideAnimator}) {
        Show(*indicator, false);
    }
    // The remembered counts and the marks go back to zero together. Refresh redraws a slot only
    // when its count differs from the remembered one, so resetting one without the other would
    // leave wrong marks standing.
    _batterBonuses = {0, 0};
    DrawBonusMarks(0, 0);
    DrawBonusMarks(1, 0);
}

void HRD_HUD::OnTimeBonus() {
    PlayState(plusThirty.Get(), showBonus);
    Show(plusThirty, true);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (!derby) {
        return;
    }
    // Captures the banner rather than the HUD, so that hiding it does not depend on the HUD still
    // being there four seconds later.
    derby->WaitASecond(kBonusBannerSeconds, [banner = plusThirty] {
        if (banner) {
            PlayState(banner.Get(), hideBonus);
            banner->SetActive(false);
        }
    });
}

void HRD_HUD::OnEnable() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (!derby || !derby->settings()) {
        return;
    }
    const DerbyData& data = *derby->settings();
    const std::vector<std::shared_ptr<DerbyTeamData>> participants = data.GetCurrentMatchParticipants();
    if (participants.empty()) {
        return;
    }
    const std::shared_ptr<DerbyTeamData> batting = data.GetCurrentTurnParticipant();
    // Copes with a match that has fewer than two contestants. A slot whose contestant has no
    // batter data is skipped and keeps what it showed before.
    for (int index = 0; index < 2 && index < static_cast<int>(participants.size()); ++index) {
        const std::shared_ptr<DerbyTeamData>& contestant = participants[static_cast<std::size_t>(index)];
        if (!contestant || !contestant->batterData) {
            continue;
        }
        HRD_HUDSlot& slot = Slot(index);
        const PlayerData& batter = *contestant->batterData;
        if (slot.portrait) {
            slot.portrait->SetTexture(TeamAssets::GetPlayerPicture(batter.Id(), -1));
        }
        Write(slot.name, batter.FirstName() + " " + batter.LastName());
        if (slot.colorRef) {
            slot.colorRef->SetToTeam(batter.Team());
        }
        switch (contestant->playerType) {
            case eDerbyPlayerType::Player1:
            case eDerbyPlayerType::Player2:
                Show(slot.token, true);
                Show(slot.cpu, false);
                // humanID counts from zero: 0 is written as [user]1.
                Write(slot.uniqueID, fmt::format("{}{}", _userIcon, contestant->humanID + 1));
                break;
            case eDerbyPlayerType::AI:
                Show(slot.token, false);
                Show(slot.cpu, true);
                break;
            default:
                break;
        }
        // The tag marks the contestant at bat. Refresh does not touch it, so it is worked out anew
        // when the HUD is next enabled.
        Show(slot.controllerTag, batting && batting->contestantUniqueID == contestant->contestantUniqueID);
    }
    Refresh();
}

void HRD_HUD::OnUpdate() {
    Refresh();
}

void HRD_HUD::Refresh() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (!derby || !derby->settings()) {
        return;
    }
    const float left = std::max(derby->DerbyGameTimeRemaining(), 0.0f);
    // The clock reads dashes until a turn has started and while the camera's spline is in
    // progress. Time below zero has been raised to zero above.
    Write(timer, !timerInitted || derby->cameraSplineInProgress ? "--:--"
                                                                : utils::StringExtensions::GetTimeString(left, true));
    const DerbyData& data = *derby->settings();
    const std::vector<DerbyTurnResult> results = data.GetCurrentMatchResults();
    for (int index = 0; index < 2; ++index) {
        HRD_HUDSlot& slot = Slot(index);
        // Results are matched to slots by position. A missing result or an unset figure becomes a
        // dash, while a longest home run of 431.6 reads 432.
        const DerbyTurnResult* result =
            index < static_cast<int>(results.size()) ? &results[static_cast<std::size_t>(index)] : nullptr;
        Write(slot.longestDistance, result != nullptr && result->longestHR
                                        ? fmt::format("{}", static_cast<int>(std::lround(*result->longestHR)))
                                        : "-");
        Write(slot.homeRuns, result != nullptr && result->numberOfHRs ? std::to_string(*result->numberOfHRs) : "-");
    }
    const std::vector<std::shared_ptr<DerbyTeamData>> participants = data.GetCurrentMatchParticipants();
    if (participants.size() < 2) {
        return;
    }
    const std::shared_ptr<DerbyTeamData> batting = data.GetCurrentTurnParticipant();
    // The comparison serves as an index: true is slot 1, and false, which also covers having no
    // batter, is slot 0. Only this slot's count is looked at, so the other one keeps its marks.
    const int slot = batting && participants[1] && participants[1]->contestantUniqueID == batting->contestantUniqueID;
    const int count = data.GetNumBonusCurrentMatch()[static_cast<std::size_t>(slot)];
    if (count != _batterBonuses[static_cast<std::size_t>(slot)]) {
        DrawBonusMarks(slot, count);
        _batterBonuses[static_cast<std::size_t>(slot)] = count;
    }
}

// Shows two of the slot's four marks for a count from 0 to 2; other counts leave them as they are.
// For slot 1 with a count of 1, entries 4 and 7 are shown and 5 and 6 hidden.
void HRD_HUD::DrawBonusMarks(int slot, int count) {
    if (count < 0 || count > 2) {
        return;
    }
    const auto mark = [this, slot](int offset) -> engine::Ref<engine::Node> {
        const std::size_t index = static_cast<std::size_t>(slot * kMarksPerSlot + offset);
        return index < bonusMarkers.size() ? bonusMarkers[index] : engine::Ref<engine::Node>();
    };
    Show(mark(0), count >= 1);
    Show(mark(1), count >= 2);
    Show(mark(2), count < 1);
    Show(mark(3), count < 2);
}

// Leaves the indicator shown afterwards; OnTurnStart hides all four for the next turn.
void HRD_HUD::ShowIndicator(const engine::Ref<engine::Node>& indicator) {
    Show(indicator, true);
    PlayState(indicator.Get(), "In");
}

void HRD_HUD::ShowEarlyIndicator() {
    ShowIndicator(SwingEarlyAnimator);
}

void HRD_HUD::ShowLateIndicator() {
    ShowIndicator(SwingLateAnimator);
}

void HRD_HUD::ShowInsideIndicator() {
    ShowIndicator(SwingInsideAnimator);
}

void HRD_HUD::ShowOutsideIndicator() {
    ShowIndicator(SwingOutsideAnimator);
}

}  // namespace game
