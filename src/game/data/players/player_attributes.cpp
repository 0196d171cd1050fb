/*
 * Builds, loads and saves the rating records. One template per record lists its fields, and both
 * the reading constructor and `SerializeToBuffer` run it, so the two directions cannot drift apart
 * in names or order. A derived record handles its base part first and then its own fields on the
 * same buffer. Whichever way a record is made, the base constructor ends by indexing its list of
 * pairs, which lets a rating be read by slot instead of by search.
 */
#include "game/data/players/player_attributes.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

// The fields of each kind of record in the order of the file, for writing (const) and reading alike.

template <typename Attribute, typename Value, typename Fields>
void ListAttributePairFields(Attribute& attribute, Value& value, Fields& fields) {
    // Both ends are included, so a stored -1 passes. `ArmDisplay` is the last attribute; one added
    // after it needs this bound moved, together with `kAttributeCount`.
    fields.InRange("a"_id, attribute, eAttributes::None, eAttributes::ArmDisplay);
    fields.Finite("b"_id, value);
}

template <typename Id, typename Attributes, typename Fields>
void ListBaseAttributesFields(Id& id, Attributes& attributes, Fields& fields) {
    // These names share a record with those of the derived lists, which run from "a" to "k", so
    // the two sets must stay distinct.
    fields.Field("V"_id, id);
    fields.List("W"_id, "X"_id, attributes);
}

// `Probabilities` is deduced as a const vector when called from `SerializeToBuffer` and as a
// mutable one when reading, so one body serves both.
template <typename Probabilities, typename Fields>
void ListBattingAttributesFields(Probabilities& hitTypeProbabilities, Fields& fields) {
    fields.List("a"_id, "b"_id, hitTypeProbabilities);
}

/// The sums of the pitch probabilities by speed and curve, each an upper bound for a draw.
template <typename Rating>
struct PitchBounds {
    Rating& all;
    Rating& fast;
    Rating& medium;
    Rating& slow;
    Rating& curve;
};

// The bounds come by value, but the struct holds references, so reading still fills the record's
// own members.
template <typename Flag, typename Rating, typename Probabilities, typename Fields>
void ListPitchingAttributesFields(Flag& isSideArm, Flag& isKnuckleball, PitchBounds<Rating> bounds,
                                  Probabilities& pitchTypeProbabilities, Probabilities& hitTypeProbabilities,
                                  Fields& fields) {
    fields.Field("a"_id, isSideArm);
    fields.Field("b"_id, isKnuckleball);
    fields.Finite("c"_id, bounds.all);
    fields.Finite("d"_id, bounds.fast);
    fields.Finite("e"_id, bounds.medium);
    fields.Finite("f"_id, bounds.slow);
    fields.Finite("g"_id, bounds.curve);
    // Pitch types precede hit types here, the reverse of the constructor's parameters.
    fields.List("h"_id, "i"_id, pitchTypeProbabilities);
    fields.List("j"_id, "k"_id, hitTypeProbabilities);
}

}  // namespace

AttributePair::AttributePair(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListAttributePairFields(_attribute, _value, fields);
}

void AttributePair::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListAttributePairFields(_attribute, _value, fields);
}

BaseAttributes::BaseAttributes(int id, std::vector<AttributePair> attributes)
    : _id(id), _attributesList(std::move(attributes)) {
    // Must follow the filling of `_attributesList`, since the index is built from the member and
    // not from the moved-from parameter.
    IndexAttributes();
}

BaseAttributes::BaseAttributes(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListBaseAttributesFields(_id, _attributesList, fields);
    IndexAttributes();
}

// Copies each listed rating into the slot of its enum value and sets that slot's bit. `Contact` is
// 4, so its value goes to `_values[4]` and bit 16 is set. The bits tell a rating of 0 from one
// that the record does not hold.
void BaseAttributes::IndexAttributes() {
    static_assert(kAttributeCount <= 32, "one bit an attribute");
    _indexed = 0;
    for (const AttributePair& pair : _attributesList) {
        // `None` is -1 and becomes a huge unsigned number here, so the range test below rejects it
        // before the shift.
        const auto slot = static_cast<std::size_t>(pair.Attribute());
        // A pair of no attribute (a file may hold one) is found by the search that finds nothing else.
        if (slot < kAttributeCount && (_indexed & (1u << slot)) == 0) {
            // Only the first pair of an attribute gets here: with `Contact` listed as 60 and then
            // 70, the slot keeps 60, as a search from the front of the list would find.
            _values[slot] = pair.Value();
            _indexed |= 1u << slot;
        }
    }
}

void BaseAttributes::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListBaseAttributesFields(_id, _attributesList, fields);
}

// The order of the pairs is also the order in which they are saved.
BattingAttributes::BattingAttributes(int id, float pwrPull, float pwrCenter, float pwrOpp, float contact, float steal,
                                     float avgVerticalLaunchAngle, float zSwing, float oSwing, float runSpeed,
                                     std::vector<float> hitTypeProbabilities)
    : BaseAttributes(id, {{eAttributes::Pwr_Pull, pwrPull},
                          {eAttributes::Pwr_Center, pwrCenter},
                          {eAttributes::Pwr_Opp, pwrOpp},
                          {eAttributes::Contact, contact},
                          {eAttributes::Stealing, steal},
                          {eAttributes::AvgVertLaunchAngle, avgVerticalLaunchAngle},
                          {eAttributes::ZSwing, zSwing},
                          {eAttributes::OSwing, oSwing},
                          {eAttributes::Speed, runSpeed}}),
      _hitTypeProbabilities(std::move(hitTypeProbabilities)) {}

// The base constructor has already taken its fields from the reader when this body starts,
// matching the order in `SerializeToBuffer`.
BattingAttributes::BattingAttributes(IBufferDeserializer& reader) : BaseAttributes(reader) {
    FieldReader fields(reader);
    ListBattingAttributesFields(_hitTypeProbabilities, fields);
}

void BattingAttributes::SerializeToBuffer(IBufferSerializer& writer) const {
    BaseAttributes::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListBattingAttributesFields(_hitTypeProbabilities, fields);
}

// Hit type probabilities come before pitch type probabilities. Both are vectors of float, so
// swapped arguments would compile without complaint.
PitchingAttributes::PitchingAttributes(int id, bool isSideArmPitcher, bool isKnuckleballPitcher, float stamina,
                                       float sink, float curve, float speedDiff, float pitchSlow, float pitchMed,
                                       float pitchFast, std::vector<float> hitTypeProbabilities,
                                       std::vector<float> pitchTypeProbabilities, float strikeZoneProbability)
    : BaseAttributes(id, {{eAttributes::Stamina, stamina},
                          {eAttributes::Sink, sink},
                          {eAttributes::Curve, curve},
                          {eAttributes::SpeedDiff, speedDiff},
                          {eAttributes::Pitch_Slow, pitchSlow},
                          {eAttributes::Pitch_Medium, pitchMed},
                          {eAttributes::Pitch_Fast, pitchFast},
                          {eAttributes::StrikeZoneProb, strikeZoneProbability}}),
      _pitchTypeProbabilities(std::move(pitchTypeProbabilities)),
      _hitTypeProbabilities(std::move(hitTypeProbabilities)),
      _isSideArmPitcher(isSideArmPitcher),
      _isKnuckleballPitcher(isKnuckleballPitcher) {
    // Needs `_pitchTypeProbabilities` in place, which the initialiser list has done by now.
    SumPitchProbabilities();
}

// The five bounds are read from the file and not summed again. `SumPitchProbabilities` adds to the
// members without clearing them, so calling it after this load would count every pitch twice.
PitchingAttributes::PitchingAttributes(IBufferDeserializer& reader) : BaseAttributes(reader) {
    FieldReader fields(reader);
    ListPitchingAttributesFields(
        _isSideArmPitcher, _isKnuckleballPitcher,
        PitchBounds<float>{_pitchTypeProbabilityUpper, _pitchFastProbabilityUpper, _pitchMediumProbabilityUpper,
                           _pitchSlowProbabilityUpper, _pitchCurveProbabilityUpper},
        _pitchTypeProbabilities, _hitTypeProbabilities, fields);
}

void PitchingAttributes::SerializeToBuffer(IBufferSerializer& writer) const {
    BaseAttributes::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListPitchingAttributesFields(
        _isSideArmPitcher, _isKnuckleballPitcher,
        PitchBounds<const float>{_pitchTypeProbabilityUpper, _pitchFastProbabilityUpper, _pitchMediumProbabilityUpper,
                                 _pitchSlowProbabilityUpper, _pitchCurveProbabilityUpper},
        _pitchTypeProbabilities, _hitTypeProbabilities, fields);
}

// `at` throws `std::out_of_range` for a pitch type beyond the end of the list.
float PitchingAttributes::GetPitchTypeProbability(eAiPitchType pitchType) const {
    return _pitchTypeProbabilities.at(engine::ToInt(pitchType));
}

// Adds up the draw bounds, with the position in the list taken as the `eAiPitchType`. If a
// straight fast pitch has 0.5, a straight medium one 0.2 and a curving slow one 0.3, the result is
// 1.0 for all, 0.5 fast, 0.2 medium, 0.3 slow and 0.3 curve. Relies on the bounds starting at
// zero.
void PitchingAttributes::SumPitchProbabilities() {
    for (std::size_t index = 0; index < _pitchTypeProbabilities.size(); ++index) {
        const float probability = _pitchTypeProbabilities[index];
        const auto type = static_cast<eAiPitchType>(index);
        const PitchSpeedType speed = AiPitchTypeExt::GetSpeedType(type);

        _pitchTypeProbabilityUpper += probability;
        if (speed == PitchSpeedType::Slow) {
            _pitchSlowProbabilityUpper += probability;
        } else if (speed == PitchSpeedType::Medium) {
            _pitchMediumProbabilityUpper += probability;
        } else if (speed == PitchSpeedType::Fast) {
            _pitchFastProbabilityUpper += probability;
        }
        // Curve is a second grouping, independent of speed: a curving pitch counts in its speed
        // class and here as well.
        if (AiPitchTypeExt::GetCurveType(type) != eCurveType::None) {
            _pitchCurveProbabilityUpper += probability;
        }
    }
}

// Has no fields beyond the pairs, so the base class does all the reading and writing.
FieldingAttributes::FieldingAttributes(int id, float speed, float ability, float throwPower, float throwAccuracy,
                                       float throwDisplay)
    : BaseAttributes(id, {{eAttributes::Speed, speed},
                          {eAttributes::Fielding, ability},
                          {eAttributes::ArmStrength, throwPower},
                          {eAttributes::ArmAccuracy, throwAccuracy},
                          {eAttributes::ArmDisplay, throwDisplay}}) {}

// Initialising this constant performs the registration. `BaseAttributes` is not listed because it
// is abstract; records are made only as one of its derived kinds.
const bool kPlayerAttributesSaved =
    SavedRecordKinds::Add<AttributePair, BattingAttributes, PitchingAttributes, FieldingAttributes>();

}  // namespace game
