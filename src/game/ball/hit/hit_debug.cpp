/*
 * Turns the figures behind a hit into text for a debug window, through one globally registered
 * Notes object. DebugHit gathers the values, partly by calling the swing calculator again, and
 * sends them through Note to the SetHitDebugPopupParameter overload for their type. That overload
 * drops the value unless its keyword is listed for that type and notes are being kept. SetNotes
 * therefore has to run before a hit for anything of it to be shown.
 */
#include "game/ball/hit/hit_debug.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

// The notes pointer does not own its object, so the keeper stands for its lifetime and is tested
// before the pointer is touched. The keeper must therefore not outlive the notes.
struct HitNotesSlot {
    HitDebug::Notes* notes = nullptr;
    engine::Ref<engine::Trackable> keeper;
};

/// Null unless notes are kept now.
HitDebug::Notes* ActiveNotes() {
    // The order of the tests matters: KeepsValues is called only once the keeper is known to be
    // there, as the pointer may dangle otherwise.
    const HitNotesSlot& slot = engine::Global<HitNotesSlot>();
    return slot.keeper.Get() != nullptr && slot.notes->KeepsValues() ? slot.notes : nullptr;
}

// What the window shows of a swing, by the kind of value each keyword takes. Another kind under one of them, or a
// keyword that is not here, is not kept: the window would show it under a line that means something else.
constexpr std::string_view kTextKeywords[] = {"Timing", "ContactPoint", "ContactQuality", "HitType",
                                              "BatterPowerRatingType"};
// A keyword missing from this list makes its number vanish without an error, so a new numeric Note
// call needs an entry here as well.
constexpr std::string_view kNumberKeywords[] = {"BattingContactRating",
                                                "SweetSpotSize",
                                                "ContactWindowSize",
                                                "GoodContactWindowSize",
                                                "BaseWindowSize",
                                                "DifficultyGoodSizeModifier",
                                                "BaseSweetSpotSize",
                                                "DifficultySweetSpotModifier",
                                                "PitcherStaminaBonus",
                                                "OppositeHandedBonus",
                                                "AngleDeviationDueToLocation",
                                                "BatAngleAtContact",
                                                "LaunchAngle",
                                                "FinalVelocity",
                                                "YawLaunchAngle",
                                                "ModifierFromBatterPower",
                                                "SpinSpeed"};
constexpr std::string_view kVectorKeywords[] = {"VelocityFromHit", "SpinAxis"};

/// Null unless notes are kept now and the keyword takes this kind of value.
template <std::size_t N>
HitDebug::Notes* NotesFor(std::string_view keyword, const std::string_view (&keywords)[N]) {
    // The keyword is looked up first, so an unlisted one does not reach the global slot at all.
    return std::ranges::find(keywords, keyword) != std::end(keywords) ? ActiveNotes() : nullptr;
}

// The type of the value picks the overload and with it the keyword list. Passing a float under
// "Timing" searches the number keywords, finds nothing and keeps nothing.
template <class T>
void Note(std::string_view keyword, const T& value) {
    HitDebug::SetHitDebugPopupParameter(keyword, value);
}

// Notes how the contact was graded. Some figures are taken from the finished hit, while others are
// worked out again from the tuning, the match and the point of contact.
void NoteContact(const BallGameModel& model, const HitConstants& constants, const DerbyHitInfoData& hit,
                 const SwingConditions& swing, const PossibleHitInfo& contact, float rating) {
    using enum eDifficultyConstantType;
    const float window = model.AttributeContext()->ConvertFromContactAttribute(rating);
    // Indexed by the integer value of HitQuality, so the order has to stay bad, okay, good.
    const float qualityFactors[] = {constants.ContactQualityFactorBad(), constants.ContactQualityFactorOkay(),
                                    constants.ContactQualityFactorGood()};
    const int quality = engine::ToInt(hit.hitQuality);
    // Timing uses the same enum as the place on the bat, so its labels follow the same order, with
    // the near value first and the far one last.
    Note("Timing", HitDebug::Choose(hit.timingQuality, {"Early", "Good", "Late"}));
    Note("ContactPoint", HitDebug::ContactPointText(hit.distanceQuality));
    Note("BattingContactRating", rating);
    Note("PitcherStaminaBonus", hit.pitcherLowStaminaBonus);
    // A plain product: a ratio of 0.1, a modifier of 1.2 and a stamina bonus of 1.1 show as 0.132.
    Note("SweetSpotSize", constants.SwingConstants().DistanceQualityToleranceRatio() *
                              model.GeteGlobalAiBattingSweetspotModifier(eAiDifficulty::Medium) *
                              swing.pitcherLowStaminaBonus);
    Note("BaseSweetSpotSize", DerbySwingHitCalculator::ConvertContactQualityToDistMod(model, window));
    Note("BaseWindowSize", window);
    Note("DifficultySweetSpotModifier", model.GetAiDifficultyValue(eBattingSweetspotModifier));
    Note("DifficultyGoodSizeModifier", model.GetAiDifficultyValue(eSwingGoodHitWindowTiming));
    Note("AngleDeviationDueToLocation", DerbySwingHitCalculator::ComputeTimingWindowDeviation(
                                            model, contact.contactPoint, contact.batStartAtContact, constants));
    // The quality can be none of the three grades, as with a plain strike. The bounds test then
    // gives the neutral factor 1 instead of reading outside the array.
    Note("ContactWindowSize", quality >= 0 && quality < std::ssize(qualityFactors) ? qualityFactors[quality] : 1.0f);
    Note("GoodContactWindowSize", constants.GoodContactPowerRangeMinFactorOfMax());
    // For equal hands the keyword is left untouched rather than set to a neutral number.
    if (!swing.sameHandedness) {
        Note("OppositeHandedBonus", constants.OpppositeHandedContactQualityBonus());
    }
}

}  // namespace

// There is a single slot, so a new registration replaces the one before. A keeper that holds
// nothing switches the notes off, and null notes are allowed only together with such a keeper.
void HitDebug::SetNotes(Notes* notes, engine::Ref<engine::Trackable> keeper) {
    HitNotesSlot& slot = engine::Global<HitNotesSlot>();
    slot.notes = notes;
    slot.keeper = std::move(keeper);
}

std::string_view HitDebug::ContactPointText(HitComponentQuality location) {
    // `Near` lies towards the tip and `Far` towards the handle, as the HUD's panel says.
    return HitDebug::Choose(location, {"Off The End", "Good", "Jammed"});
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, std::string_view value) {
    if (HitDebug::Notes* notes = NotesFor(keyword, kTextKeywords)) {
        notes->Set(keyword, std::string(value));
    }
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, float value) {
    if (HitDebug::Notes* notes = NotesFor(keyword, kNumberKeywords)) {
        // Seven significant digits are about what a float holds, and trailing zeros are dropped:
        // 1.0 becomes "1" and 123.456789 becomes "123.4568".
        notes->Set(keyword, fmt::format("{:.7g}", value));
    }
}

void HitDebug::SetHitDebugPopupParameter(std::string_view keyword, engine::Vec3 value) {
    if (HitDebug::Notes* notes = NotesFor(keyword, kVectorKeywords)) {
        // One decimal is kept for each axis, so (12.34, -0.06, 3) reads "(12.3, -0.1, 3.0)".
        notes->Set(keyword, fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z));
    }
}

// Notes the contact and the launch first, then draws a range and a speed to rebuild the final
// speed. The draws do not depend on whether notes are kept, so opening the window does not change
// how many random numbers are used here.
void HitDebug::DebugHit(const BallGameModel& match, const HitConstants& hitConstants, const DerbyHitInfoData& hit,
                        const SwingConditions& swing, const PossibleHitInfo& contact,
                        const PerformHitConstants& performHitConstants) {
    const auto ratings = PlayerDataManager::Instance()->GetPlayerBattingAttributes(swing.playerData.Id());
    NoteContact(match, hitConstants, hit, swing, contact, ratings->GetAttribute(eAttributes::Contact));
    Note("HitType", engine::EnumName(hit.hitType));
    Note("ContactQuality", engine::EnumName(hit.hitQuality));
    Note("LaunchAngle", hit.verticalLaunchAngle);
    Note("YawLaunchAngle", hit.horizontalLaunchAngle);
    Note("VelocityFromHit", hit.hitVelocity);

    const HitTypeConstants* type = hitConstants.GetHitTypeConstants(hit.hitType);
    // A hit type without an entry ends here, with the notes above already made and no random
    // number drawn by this function. A bunt goes on with the ranges of the slow ground ball.
    if (!type) {
        return;
    }
    // Its draws are the ones the hit itself made: a type without ranges made only the first.
    const HitRange* range = DerbySwingHitCalculator::GetRandomHitRange(type->HitRanges(), type->TotalWeight());
    if (!range) {
        return;
    }
    // A range that ignores the batter's power keeps the factor 1, which leaves the drawn speed as
    // it is and is still noted.
    float power = 1.0f;
    if (range->UseBatterPower()) {
        // The direction of the hit and the batter's side decide which power rating counts, so the
        // side he bats from on this pitch must be passed, not his usual hand.
        const eAttributes rating =
            DerbySwingHitCalculator::GetPowerAttribute(match, hit.horizontalLaunchAngle, swing.battingRightHanded);
        power = ratings->GetAttribute(rating);
        Note("BatterPowerRatingType", rating == eAttributes::Pwr_Pull  ? "PULL"
                                      : rating == eAttributes::Pwr_Opp ? "OPPOSITE"
                                                                       : "CENTER");
    }
    Note("ModifierFromBatterPower", power);
    // The speed is drawn after the range, and moving it ahead would change both results. Power is
    // applied before the finishing step: a drawn 90 with a power of 1.1 goes in as 99 miles an
    // hour, and the quality boost and the difficulty then act on that.
    Note("FinalVelocity",
         DerbySwingHitCalculator::FinishHitSpeed(match, power * DerbySwingHitCalculator::GetRandomHitSpeed(*range),
                                                 hit.hitQuality, performHitConstants));
}

}  // namespace game
