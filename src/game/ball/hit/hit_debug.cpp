#include "game/ball/hit/hit_debug.h"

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
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_constants.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/hit/swing_constants.h"
#include "game/ball/vozazezi.h"
#include "game/boot/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/match/ball_game_model.h"
#include "game/match/game_mode.h"
#include "game/match/match_enums.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, std::string_view> kHitWindowRows[] = {
    {"Timing", "Timing"},
    {"ContactPoint", "Contact Point"},
    {"BattingContactRating", "\tBatter Contact Rating"},
    {"SweetSpotSize", "\tSweet Spot Size"},
    {"ContactWindowSize", "\tContact Window Size"},
    {"GoodContactWindowSize", "\tGood Contact Window Size"},
    {"BaseWindowSize", "\tBase Window Size"},
    {"DifficultyGoodSizeModifier", "\tDifficulty Good Size Modifier"},
    {"BaseSweetSpotSize", "\tBase Sweet Spot Size"},
    {"DifficultySweetSpotModifier", "\tDifficulty Sweet Spot Modifier"},
    {"PitcherStaminaBonus", "\tPitcher Stamina Bonus"},
    {"OppositeHandedBonus", "\tOpposite Handed Bonus"},
    {"AngleDeviationDueToLocation", "\tAngle Deviation Due To Location"},
    {"BatAngleAtContact", "\tBat Angle At Contact"},
    {"ContactQuality", "Contact Quality"},
    {"HitType", "Hit Type"},
    {"LaunchAngle", "Launch Angle"},
    {"FinalVelocity", "Final Velocity"},
    {"VelocityFromHit", "\tVelocity From Hit"},
    {"YawLaunchAngle", "\tYaw"},
    {"BatterPowerRatingType", "\tBatter Power Rating Type"},
    {"ModifierFromBatterPower", "\tModifier From Batter Power"},
    {"SpinAxis", "Spin Axis"},
    {"SpinSpeed", "Spin Speed"}};

template <class Enum>
std::string_view Choose(Enum value, std::initializer_list<std::string_view> texts) {
    const int index = engine::ToInt(value);
    return index >= 0 && index < std::ssize(texts) ? texts.begin()[index] : std::string_view();
}

template <class T>
void Report(std::string_view keyword, const T& value) {
    HitDebug::SetHitDebugPopupParameter(keyword, value);
}

void ReportContact(const HitConstants& constants, const DerbyHitInfoData& hit, const SwingConditions& swing,
                   const PossibleHitInfo& contact, float rating) {
    using enum eDifficultyConstantType;
    const BallGameModel& model = *BallGameModel::Instance();
    const float window = model.AttributeContext()->ConvertFromContactAttribute(rating);
    const float qualityFactors[] = {constants.ContactQualityFactorBad(), constants.ContactQualityFactorOkay(),
                                    constants.ContactQualityFactorGood()};
    const int quality = engine::ToInt(hit.hitQuality);
    Report("Timing", Choose(hit.timingQuality, {"Early", "Good", "Late"}));
    Report("ContactPoint", HitDebug::ContactPointText(hit.distanceQuality));
    Report("BattingContactRating", rating);
    Report("PitcherStaminaBonus", hit.pitcherLowStaminaBonus);
    Report("SweetSpotSize", constants.SwingConstants().DistanceQualityToleranceRatio() *
                                model.GeteGlobalAiBattingSweetspotModifier(eAiDifficulty::Medium) *
                                swing.pitcherLowStaminaBonus);
    Report("BaseSweetSpotSize", DerbySwingHitCalculator::ConvertContactQualityToDistMod(window));
    Report("BaseWindowSize", window);
    Report("DifficultySweetSpotModifier", model.GetAiDifficultyValue(eBattingSweetspotModifier));
    Report("DifficultyGoodSizeModifier", model.GetAiDifficultyValue(eSwingGoodHitWindowTiming));
    Report("AngleDeviationDueToLocation", DerbySwingHitCalculator::ComputeTimingWindowDeviation(
                                              contact.contactPoint, contact.batStartAtContact, constants));
    Report("ContactWindowSize", quality >= 0 && quality < std::ssize(qualityFactors) ? qualityFactors[quality] : 1.0f);
    Report("GoodContactWindowSize", constants.GoodContactPowerRangeMinFactorOfMax());
    if (!swing.sameHandedness) {
        Report("OppositeHandedBonus", constants.OpppositeHandedContactQualityBonus());
    }
}

}  // namespace

ENGINE_TYPE(HitDebugPopup, engine::Component) {}
ENGINE_TYPE(HUDDebugHitInfo, engine::Component) {}

bool HitDebugPopup::IsRecording() {
    return IsValid() && GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories();
}

void HitDebugPopup::Init() {
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories()) {
        engine::Global<engine::ImmediateGui>().OnPass().Add(this, &HitDebugPopup::OnGui);
    }
}

void HitDebugPopup::DoDestroy() {
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories()) {
        engine::Global<engine::ImmediateGui>().OnPass().Remove(this, &HitDebugPopup::OnGui);
    }
}

void HitDebugPopup::ToggleClosed() {
    _closed = !_closed;
    _buttonText = _closed ? "Show Hit Info" : "Close Hit Info";
}

void HitDebugPopup::OnGui() {
    constexpr engine::Rect kWindow{0.0f, 0.0f, 400.0f, 650.0f};
    constexpr engine::Rect kButton{0.0f, 0.0f, 100.0f, 20.0f};
    constexpr float kTopSpace = 20.0f;
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    if (!_closed && BallGameModel::IsValid()) {
        gui.Box(kWindow, "");
        gui.BeginArea(kWindow);
        gui.BeginVertical();
        gui.Space(kTopSpace);
        for (const std::string& line : Lines()) {
            // The indented lines are the details of the one above.
            gui.LayoutLabel(line.starts_with('\t') ? "    " + line.substr(1) : line);
        }
        gui.EndVertical();
        gui.EndArea();
    }
    if (gui.Button(kButton, _buttonText)) {
        ToggleClosed();
    }
}

std::vector<std::string> HitDebugPopup::Lines() const {
    std::vector<std::string> lines;
    for (const auto& [keyword, label] : kHitWindowRows) {
        const auto value = _values.find(keyword);
        lines.push_back(fmt::format("{}: {}", label, value == _values.end() ? "" : value->second));
    }
    return lines;
}

std::string_view HitDebug::ContactPointText(HitComponentQuality location) {
    // `Near` lies towards the tip and `Far` towards the handle, as the HUD's panel says.
    return Choose(location, {"Off The End", "Good", "Jammed"});
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, std::string_view value) {
    if (HitDebugPopup::IsRecording()) {
        HitDebugPopup::Instance()->Set(keyword, std::string(value));
    }
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, float value) {
    if (HitDebugPopup::IsRecording()) {
        HitDebugPopup::Instance()->Set(keyword, fmt::format("{:.7g}", value));
    }
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, engine::Vec3 value) {
    if (HitDebugPopup::IsRecording()) {
        HitDebugPopup::Instance()->Set(keyword, fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z));
    }
}

void HitDebug::DebugHit(const HitConstants& hitConstants, const DerbyHitInfoData& hit, const SwingConditions& swing,
                        const PossibleHitInfo& contact, const PerformHitConstants& performHitConstants) {
    const auto ratings = PlayerDataManager::Instance()->GetPlayerBattingAttributes(swing.playerData.Id());
    ReportContact(hitConstants, hit, swing, contact, ratings->GetAttribute(eAttributes::Contact));
    Report("HitType", engine::EnumName(hit.hitType));
    Report("ContactQuality", engine::EnumName(hit.hitQuality));
    Report("LaunchAngle", hit.verticalLaunchAngle);
    Report("YawLaunchAngle", hit.horizontalLaunchAngle);
    Report("VelocityFromHit", hit.hitVelocity);

    const HitTypeConstants* type = hitConstants.GetHitTypeConstants(hit.hitType);
    if (!type) {
        return;
    }
    // Its draws are the ones the hit itself made: a type without ranges made only the first.
    const HitRange* range = DerbySwingHitCalculator::GetRandomHitRange(type->HitRanges(), type->TotalWeight());
    if (!range) {
        return;
    }
    float power = 1.0f;
    if (range->UseBatterPower()) {
        const eAttributes rating =
            DerbySwingHitCalculator::GetPowerAttribute(hit.horizontalLaunchAngle, swing.battingRightHanded);
        power = ratings->GetAttribute(rating);
        Report("BatterPowerRatingType", rating == eAttributes::Pwr_Pull  ? "PULL"
                                        : rating == eAttributes::Pwr_Opp ? "OPPOSITE"
                                                                         : "CENTER");
    }
    Report("ModifierFromBatterPower", power);
    Report("FinalVelocity",
           DerbySwingHitCalculator::FinishHitSpeed(power * DerbySwingHitCalculator::GetRandomHitSpeed(*range),
                                                   hit.hitQuality, performHitConstants));
}

void HUDDebugHitInfo::OnUpdate() {
    if (!GlobalData::IsValid() || !BallGameModel::IsValid()) {
        return;
    }
    SetEnabled(false);
    engine::Label* label = GetComponent<engine::Label>();
    if (!label) {
        engine::LogWarning("The hit info display needs a label component on \"{}\"", GetNode().Path());
        return;
    }
    label->SetEnabled(GlobalData::Instance()->CheckConfigShowHUDDebugHitInfo());
    BallGameModel::Instance()->OnBallHit.Add(this, [this](eHitType, eDefensePosition) { UpdateHitInfo(); });
}

std::string HUDDebugHitInfo::HitInfoText(HitComponentQuality timing, HitComponentQuality location,
                                         HitQuality contactQuality, eHitType hitType, float launchAngle,
                                         float exitVelocity) {
    std::vector<std::string> parts;
    for (const std::string_view part :
         {Choose(timing, {"Early", "On Time", "Late"}), Choose(location, {"Tip", "Barrel", "Handle"}),
          Choose(contactQuality, {"BAD", "OK", "GOOD"}),
          Choose(hitType, {"Weak GB", "Hard GB", "Line Drive", "Fly Ball", "Pop Up", "Bunt"})}) {
        // A grade that none of the texts names leaves its line out.
        if (!part.empty()) {
            parts.emplace_back(part);
        }
    }
    // Halves go to the even neighbour, as the default rounding mode does.
    parts.push_back(fmt::format("{}°", static_cast<long>(std::nearbyint(launchAngle))));
    parts.push_back(fmt::format("{} mph", static_cast<long>(std::nearbyint(exitVelocity))));
    return engine::Join(parts, "\n");
}

void HUDDebugHitInfo::UpdateHitInfo() {
    const BallGameModel& model = *BallGameModel::Instance();
    const Vozazezi& ball = *model.Vozazezi();
    GetComponent<engine::Label>()->SetText(HitInfoText(ball.contactTiming, ball.contactLocation, model.HitQuality(),
                                                       model.HitType(), ball.hitVerticalLaunchAngle,
                                                       ball.hitExitVelocity));
}

}  // namespace game
