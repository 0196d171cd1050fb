/*
 * Shows what went into the last batted ball, in two ways. The popup installs itself as the
 * receiver of HitDebug's notes, keeps the latest text for each keyword and lists the known
 * keywords in a fixed order in an immediate-mode window. The HUD label retries on update until the
 * global data and the match exist, then subscribes to the match's hit event and writes a short
 * summary read from the model and its ball.
 */
#include "game/debug/hit_debug_popup.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text/strings.h"
#include "engine/scene/component.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "engine/ui/text/label.h"
#include "framework/core/log.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

// Joins a keyword under which HitDebug leaves a value to the words shown for it. A tab at the
// start of the label marks a detail line, which OnGui indents.
struct HitWindowRow {
    std::string_view keyword;
    std::string_view label;
    /// What the line shows before any swing has written it: texts start empty, numbers at nought.
    std::string_view unset;
};

constexpr std::string_view kUnsetNumber = "0";
constexpr std::string_view kUnsetVector = "(0.0, 0.0, 0.0)";

// The order here is the order on screen. A keyword has to match the one given to Set letter for
// letter, because a value kept under a keyword that is not listed never reaches the window.
constexpr HitWindowRow kHitWindowRows[] = {
    {"Timing", "Timing", ""},
    {"ContactPoint", "Contact Point", ""},
    {"BattingContactRating", "\tBatter Contact Rating", kUnsetNumber},
    {"SweetSpotSize", "\tSweet Spot Size", kUnsetNumber},
    {"ContactWindowSize", "\tContact Window Size", kUnsetNumber},
    {"GoodContactWindowSize", "\tGood Contact Window Size", kUnsetNumber},
    {"BaseWindowSize", "\tBase Window Size", kUnsetNumber},
    {"DifficultyGoodSizeModifier", "\tDifficulty Good Size Modifier", kUnsetNumber},
    {"BaseSweetSpotSize", "\tBase Sweet Spot Size", kUnsetNumber},
    {"DifficultySweetSpotModifier", "\tDifficulty Sweet Spot Modifier", kUnsetNumber},
    {"PitcherStaminaBonus", "\tPitcher Stamina Bonus", kUnsetNumber},
    {"OppositeHandedBonus", "\tOpposite Handed Bonus", kUnsetNumber},
    {"AngleDeviationDueToLocation", "\tAngle Deviation Due To Location", kUnsetNumber},
    {"BatAngleAtContact", "\tBat Angle At Contact", kUnsetNumber},
    {"ContactQuality", "Contact Quality", ""},
    {"HitType", "Hit Type", ""},
    {"LaunchAngle", "Launch Angle", kUnsetNumber},
    {"FinalVelocity", "Final Velocity", kUnsetNumber},
    {"VelocityFromHit", "\tVelocity From Hit", kUnsetVector},
    {"YawLaunchAngle", "\tYaw", kUnsetNumber},
    {"BatterPowerRatingType", "\tBatter Power Rating Type", ""},
    {"ModifierFromBatterPower", "\tModifier From Batter Power", kUnsetNumber},
    {"SpinAxis", "Spin Axis", kUnsetVector},
    {"SpinSpeed", "Spin Speed", kUnsetNumber}};

}  // namespace

ENGINE_TYPE(HitDebugPopup, engine::Component) {}
ENGINE_TYPE(HUDDebugHitInfo, engine::Component) {}

bool HitDebugPopup::IsRecording() {
    // Reads the switch anew on each call, and asks for the instance only after it is known to
    // exist.
    return IsValid() && GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories();
}

void HitDebugPopup::Init() {
    // Installed whatever the configuration says, since KeepsValues answers for the switch each
    // time it is asked.
    HitDebug::SetNotes(this, this);
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories()) {
        _gui.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &HitDebugPopup::OnGui);
    }
}

void HitDebugPopup::DoDestroy() {
    // Takes back what Init handed over, so that HitDebug does not keep pointers to an object that
    // is going away.
    HitDebug::SetNotes(nullptr, nullptr);
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories()) {
        _gui.Clear();
    }
}

void HitDebugPopup::ToggleClosed() {
    _closed = !_closed;
    // The text names what the next press will do, so it has to change together with the flag.
    _buttonText = _closed ? "Show Hit Info" : "Close Hit Info";
}

void HitDebugPopup::OnGui() {
    constexpr engine::Rect kWindow{0.0f, 0.0f, 400.0f, 650.0f};
    constexpr engine::Rect kButton{0.0f, 0.0f, 100.0f, 20.0f};
    constexpr float kTopSpace = 20.0f;
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    // Only the window depends on this test. The button below is drawn either way, or a closed
    // window could not be opened again.
    if (!_closed && BallGameModel::IsValid()) {
        gui.Box(kWindow, "");
        gui.BeginArea(kWindow);
        gui.BeginVertical();
        // Keeps the top strip free for the button, which is 20 high and drawn over the same
        // corner.
        gui.Space(kTopSpace);
        for (const std::string& line : Lines()) {
            // The indented lines are the details of the one above.
            gui.LayoutLabel(line.starts_with('\t') ? "    " + line.substr(1) : line);
        }
        gui.EndVertical();
        gui.EndArea();
    }
    // Pressing it takes effect on the next pass, because this pass has already drawn the window.
    if (gui.Button(kButton, _buttonText)) {
        ToggleClosed();
    }
}

std::vector<std::string> HitDebugPopup::Lines() const {
    std::vector<std::string> lines;
    for (const auto& [keyword, label, unset] : kHitWindowRows) {
        // The map's transparent comparison lets the keyword be looked up without building a
        // string. Before a swing has written it, "BatAngleAtContact" gives "\tBat Angle At
        // Contact: 0".
        const auto value = _values.find(keyword);
        lines.push_back(fmt::format("{}: {}", label, value == _values.end() ? unset : value->second));
    }
    return lines;
}

void HUDDebugHitInfo::OnUpdate() {
    // Updates serve only to try again until Init gets past its first test.
    Init();
}

void HUDDebugHitInfo::Init() {
    // The label waits for the match that it reports on.
    if (!GlobalData::IsValid() || !BallGameModel::IsValid()) {
        return;
    }
    // Comes after the test above, so that the wait goes on until the match is there, and before
    // the search for the label, so that a missing one is reported once and not on each update.
    SetEnabled(false);
    engine::Label* label = GetComponent<engine::Label>();
    if (!label) {
        engine::LogWarning("The hit info display needs a label component on \"{}\"", GetNode().Path());
        return;
    }
    label->SetEnabled(GlobalData::Instance()->CheckConfigShowHUDDebugHitInfo());
    // The event's own arguments are ignored; UpdateHitInfo reads the grades from the model and the
    // ball instead.
    _matchEvents.Add(BallGameModel::Instance()->OnBallHit, this,
                     [this](eHitType, eDefensePosition) { UpdateHitInfo(); });
}

// Works from its arguments alone, so it needs no match. The two number lines are added in any
// case, which leaves between two and six lines.
std::string HUDDebugHitInfo::HitInfoText(HitComponentQuality timing, HitComponentQuality location,
                                         HitQuality contactQuality, eHitType hitType, float launchAngle,
                                         float exitVelocity) {
    std::vector<std::string> parts;
    for (const std::string_view part :
         {HitDebug::Choose(timing, {"Early", "On Time", "Late"}),
          HitDebug::Choose(location, {"Tip", "Barrel", "Handle"}),
          HitDebug::Choose(contactQuality, {"BAD", "OK", "GOOD"}),
          HitDebug::Choose(hitType, {"Weak GB", "Hard GB", "Line Drive", "Fly Ball", "Pop Up", "Bunt"})}) {
        // A grade that none of the texts names leaves its line out.
        if (!part.empty()) {
            parts.emplace_back(part);
        }
    }
    // Halves go to the even neighbour, as the default rounding mode does.
    parts.push_back(fmt::format("{}°", static_cast<long>(std::nearbyint(launchAngle))));
    // An exit speed of 98.5 reads "98 mph", and 99.5 reads "100 mph".
    parts.push_back(fmt::format("{} mph", static_cast<long>(std::nearbyint(exitVelocity))));
    return engine::Join(parts, "\n");
}

// Runs from the subscription that Init makes only after it has found the label, so the label is
// expected to be there still.
void HUDDebugHitInfo::UpdateHitInfo() {
    const BallGameModel& model = *BallGameModel::Instance();
    const Vozazezi& ball = *model.Vozazezi();
    GetComponent<engine::Label>()->SetText(HitInfoText(ball.contactTiming, ball.contactLocation, model.HitQuality(),
                                                       model.HitType(), ball.hitVerticalLaunchAngle,
                                                       ball.hitExitVelocity));
}

}  // namespace game
