/*
 * Draws one pitch from the pitcher's ratings, his stamina and the match's tuning, and turns a
 * finished pitch into JSON and back. The drawing constructor works in a fixed order: a sink roll
 * for slow pitches, a random speed, the curve, and last the wobble, whose frequency needs the
 * speed. The sink roll and the rating variance come from the play's random source, while the final
 * spread of the speed comes from the simulation's generator. The tuning context can replace the
 * speed and curve ratings, or set both values outright. GetLateralAcceleration later scales the
 * stored curve without changing it.
 */
#include "game/ball/pitch/pitch_data.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/player_attributes.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/simulation/simulation_random.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "utils/math/math_utils.h"

namespace game {

namespace {

using PenaltyList = AttributeEditorContext::PitchType;

/// The mean that stands in for one too low for its spread lies this far above two deviations.
constexpr float kLowMeanSpeedMargin = 5.0f;
// Keeps a mean that sits almost exactly on the two-deviation line from passing the test: with a
// deviation of 3, an average of 6 falls short of 6.001 and is replaced by 11.
constexpr float kMeanSpeedTolerance = 0.001f;
/// A far tail of the draw could leave a pitch hanging in the air for ever.
constexpr float kSlowestRealPitch = 5.0f;
constexpr int kDropRollCount = 100;

// The penalty scales the chance, which is on the same scale as the roll. With a summed chance of
// 20 and a penalty of -0.25 the threshold is 15, so a roll of 15 sinks the ball and one of 16 does
// not.
bool RollDropBall(const BallGameModel& match, const AttributeEditorContext& mapping, const PitchingAttributes& pitcher,
                  float penalty) {
    const float chance = mapping.GetSinkChance(pitcher.Sink()) +
                         match.GetAiDifficultyValue(eDifficultyConstantType::ePitchingDropChance);
    return static_cast<float>(engine::PlayRandom().Range(0, kDropRollCount)) <= (penalty + 1.0f) * chance;
}

// A fixed speed from the tuning returns at once, with no variance, no penalty and no number taken
// from the play's random source. An overriding rating only takes the place of the pitcher's own
// and still goes through the variance and the conversion below.
float GetRandomPitchSpeed(const BallGameModel& match, const AttributeEditorContext& mapping,
                          const PitchingAttributes& pitcher, PitchSpeedType type, float penalty) {
    float rating = pitcher.GetPitchAverageSpeed(type);
    if (mapping.PitchSpeedOverride()) {
        if (!mapping.PitchSpeedUseAttribute()) {
            return mapping.PitchSpeedValue();
        }
        rating = static_cast<float>(mapping.PitchSpeedAttribute());
    }
    // The variance is a whole number of rating points, added before the conversion to a speed; the
    // 1 makes room for the upper bound itself. With bounds of -3 and 3, a rating of 80 is
    // converted as something from 77 to 83.
    const int variance =
        engine::PlayRandom().Range(mapping.GetSpeedLowerBound(type), mapping.GetSpeedUpperBound(type) + 1);
    return mapping.ConvertFromSpeedAttribute(match, rating + static_cast<float>(variance), penalty);
}

// Spreads the average over a normal distribution. The mean is kept at least two deviations above
// zero, so that few draws come near it: an average of 90 with a deviation of 3 stays 90, but an
// average of 5 becomes 2 * 3 + 5 = 11.
float GetRealPitchSpeed(float average, float deviation) {
    const float mean =
        average >= 2.0f * deviation + kMeanSpeedTolerance ? average : 2.0f * deviation + kLowMeanSpeedMargin;
    SimulationRandom& random = SimulationManager::Instance()->RandomGenerator();
    // Two separate statements fix which draw comes first; as arguments of a single call their
    // order would be up to the compiler, and the same seed could give another pitch.
    const float first = random.NextGlobalFloat();
    const float second = random.NextGlobalFloat();
    return std::max(utils::MathUtils::BoxMuller(first, second, mean, deviation), kSlowestRealPitch);
}

// Without an override the pitcher's own curve rating is converted with the stamina penalty. A
// fixed curve value from the tuning is returned as it stands, with neither conversion nor penalty.
float GetCurve(const BallGameModel& match, const AttributeEditorContext& mapping, const PitchingAttributes& pitcher,
               float penalty) {
    if (!mapping.PitchCurveOverride()) {
        return mapping.ConvertFromCurveAttribute(match, pitcher.Curve(), penalty);
    }
    if (!mapping.PitchCurveUseAttribute()) {
        return mapping.PitchCurveValue();
    }
    return mapping.ConvertFromCurveAttribute(
        match, static_cast<float>(mapping.PitchCurveAttribute()) * (1.0f + penalty), penalty);
}

/// A stored speed type must be one of ours, like any number read back as an enumeration.
PitchSpeedType StoredSpeedType(const engine::Json& value) {
    const std::optional<PitchSpeedType> type = engine::EnumFromInt<PitchSpeedType>(value.AsInt());
    // Throwing here ends the construction of the pitch, so a bad number never reaches the code
    // that switches on Type or looks up tuning by it.
    if (!type) {
        throw engine::JsonError(fmt::format("{} is not a pitch speed type", value.AsInt()));
    }
    return *type;
}

}  // namespace

// Seen on the ball's debug page only; a pitch is stored by GetObjectData.
ENGINE_TYPE(PitchData) {
    ENGINE_DEBUG_FIELD(DropBall).Inspect("DropBall");
    ENGINE_DEBUG_FIELD(StartDropTime).Inspect("StartDropTime");
    ENGINE_DEBUG_FIELD(PitcherRightHanded).Inspect("PitcherRightHanded");
    ENGINE_DEBUG_FIELD(Type).Inspect("Type");
    ENGINE_DEBUG_FIELD(BaseAvgSpeed).Inspect("BaseAvgSpeed");
    ENGINE_DEBUG_FIELD(PenalizedAvgSpeed).Inspect("PenalizedAvgSpeed");
    ENGINE_DEBUG_FIELD(HUDSpeed).Inspect("HUDSpeed");
    ENGINE_DEBUG_FIELD(Speed).Inspect("Speed");
    ENGINE_DEBUG_FIELD(LateralAcceleration).Inspect("LateralAcceleration");
    ENGINE_DEBUG_FIELD(WobbleAmplitude).Inspect("WobbleAmplitude");
    ENGINE_DEBUG_FIELD(WobbleFrequency).Inspect("WobbleFrequency");
}

// The match must have an attribute context, since it is dereferenced without a test. The order of
// the steps matters: the sink roll and the speed variance draw from the same random source, and
// the wobble reads Speed.
PitchData::PitchData(const BallGameModel& match, PitchSpeedType speedType, bool pitcherRightHanded, float stamina,
                     const PitchingAttributes& pitchingAttributes, const PitchConstants& pitchConstants)
    : PitcherRightHanded(pitcherRightHanded), Type(speedType) {
    const AttributeEditorContext& mapping = *match.AttributeContext();
    // Stamina left and stamina rating are the same for each penalty of this pitch; only the list
    // that is looked up differs.
    const auto penalty = [&](PenaltyList list) {
        return mapping.GetStaminaPenalty(stamina, pitchingAttributes.Stamina(), list);
    };

    // The speed type is tested first, so fast and medium pitches make no sink roll and leave the
    // random source where it was.
    DropBall = speedType == PitchSpeedType::Slow &&
               RollDropBall(match, mapping, pitchingAttributes, penalty(PenaltyList::SINK));

    // The cast needs the speed entries of PenaltyList to have the same numbers as PitchSpeedType.
    // Renumbering one of them alone would pick the wrong penalty without any error.
    const float average = GetRandomPitchSpeed(match, mapping, pitchingAttributes, speedType,
                                              penalty(static_cast<PenaltyList>(speedType)));
    const float realSpeed = GetRealPitchSpeed(average, pitchConstants.GetPitchSpeedStandardDeviation(speedType));
    // The shown speed is taken from the real speed before the factor below is applied, so tuning
    // that factor changes the flight but not the number on the display.
    HUDSpeed = mapping.ConvertFromHudSpeedAttribute(match, realSpeed);
    Speed = realSpeed * pitchConstants.GetPitchSpeedFactor(speedType);
    LateralAcceleration = GetCurve(match, mapping, pitchingAttributes, penalty(PenaltyList::CURVE));

    // A null wobble leaves amplitude and frequency at 0, which gives no sideways offset.
    if (const PitchWobble* wobble = pitchingAttributes.GetPitchWobble(speedType)) {
        WobbleAmplitude = wobble->Amplitude();
        // Speed over wavelength gives cycles per second: a Speed of 40 and a wavelength of 8 make
        // 5. A zero wavelength means no oscillation and must not reach the division.
        WobbleFrequency = wobble->Wavelength() == 0.0f ? 0.0f : Speed / wobble->Wavelength();
    }
}

// The keys must match those that GetObjectData writes, one for one. Type alone is checked against
// its enumeration; the other values are taken as read.
PitchData::PitchData(const engine::Json& stored)
    : DropBall(stored["1"].AsBool()),
      StartDropTime(stored["2"].AsFloat()),
      PitcherRightHanded(stored["3"].AsBool()),
      Type(StoredSpeedType(stored["4"])),
      BaseAvgSpeed(stored["5"].AsFloat()),
      PenalizedAvgSpeed(stored["6"].AsFloat()),
      HUDSpeed(stored["7"].AsFloat()),
      Speed(stored["8"].AsFloat()),
      LateralAcceleration(stored["9"].AsFloat()),
      WobbleAmplitude(stored["0"].AsFloat()),
      WobbleFrequency(stored["a"].AsFloat()) {}

// The short keys are the stored format: changing one here without the constructor above would make
// pitches already stored unreadable or mix up their values. Type is written as its number, so its
// enumerators must keep theirs.
engine::Json PitchData::GetObjectData() const {
    return engine::Json::Object({{"1", DropBall},
                                 {"2", StartDropTime},
                                 {"3", PitcherRightHanded},
                                 {"4", engine::ToInt(Type)},
                                 {"5", BaseAvgSpeed},
                                 {"6", PenalizedAvgSpeed},
                                 {"7", HUDSpeed},
                                 {"8", Speed},
                                 {"9", LateralAcceleration},
                                 {"0", WobbleAmplitude},
                                 {"a", WobbleFrequency}});
}

// Both reductions can apply, and they multiply: a stored 10 with a side penalty of 0.2 and a
// return factor of 0.5 gives 10 * 0.8 * 0.5 = 4.
float PitchData::GetLateralAcceleration(bool curveTowardGloveSide, bool curveTowardOriginalPitchAxis,
                                        const PitchConstants& pitchConstants) const {
    float acceleration = LateralAcceleration;
    // The penalty is a share of one despite its name, so 0.2 takes away a fifth.
    if (!curveTowardGloveSide) {
        acceleration *= 1.0f - pitchConstants.PitchSideMaxLateralAccelerationPenaltyPercent();
    }
    if (curveTowardOriginalPitchAxis) {
        acceleration *= pitchConstants.ReturnToCenterLateralAccelerationFactor();
    }
    return acceleration;
}

}  // namespace game
