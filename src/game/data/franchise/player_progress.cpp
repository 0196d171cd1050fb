/*
 * Ages franchise players by a year at a time and keeps their careers for the save file. Advance
 * turns the career curve into one factor for the year, then multiplies it, damped for some ratings
 * and with noise, into the multipliers that the career already holds. Last year's multipliers are
 * kept beside them, so the change can be shown in percent. Reading and writing go through the same
 * field lists, and changes to a career set its mark for the next save.
 */
#include "game/data/franchise/player_progress.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/franchise/career_curves.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Progress, typename Fields>
void ListProgressListFields(Progress& progress, Fields& fields) {
    fields.Map("a"_id, "b"_id, progress);
}

}  // namespace

namespace {

// The year's own noise, and the drift of a career that has passed the end of its curve.
constexpr float kPastCurveLowest = 0.955f;
// Above 1, so a career past its curve can still gain in a good year; the middle of the range is
// 0.98, a loss of 2 percent.
constexpr float kPastCurveHighest = 1.005f;
constexpr float kNoiseLowest = 0.99f;
constexpr float kNoiseHighest = 1.01f;
// Used for stamina and the pitch speeds alike: with a lower bound of 1, noise never takes anything
// from them.
constexpr float kStaminaNoiseLowest = 1.0f;
// Stamina follows half of the curve's change, and the pitch speeds 44 percent of it.
constexpr float kStaminaDamping = 0.5f;
constexpr float kPitchSpeedDamping = 0.56f;

bool IsPitchSpeed(eAttributes attribute) {
    return attribute == eAttributes::Pitch_Slow || attribute == eAttributes::Pitch_Medium ||
           attribute == eAttributes::Pitch_Fast;
}

}  // namespace

// Reader and writer share this list, so a field added here is both saved and loaded. The change
// mark is left out because it is not part of the record.
template <typename Self, typename Fields>
void PlayerProgress::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._id);
    fields.Field("b"_id, self._generatedYear);
    fields.Field("c"_id, self._retiredYear);
    fields.InRange("d"_id, self._retiredTeam, eTeam::None, static_cast<eTeam>(kClubCount - 1));
    fields.Field("e"_id, self._retiringReplacement);
    fields.Field("f"_id, self._careerCurve);
    fields.Field("g"_id, self._age);
    fields.List("h"_id, "i"_id, self._attributeModifierList);
    fields.List("j"_id, "k"_id, self._attributeModifierList_previousYear);
}

// The id has no default value, so it is set only by reading field "a".
PlayerProgress::PlayerProgress(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void PlayerProgress::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

// The lists are built once, on first use, and the references stay valid afterwards. Nothing here
// enforces them: SetAttributeModifier takes any rating, and Advance ages whatever pairs the career
// holds.
const std::vector<eAttributes>& PlayerProgress::ProgressingAttributes(bool isPitcher) {
    static const std::vector<eAttributes> kBatter = {eAttributes::Pwr_Pull, eAttributes::Pwr_Center,
                                                     eAttributes::Pwr_Opp,  eAttributes::Contact,
                                                     eAttributes::Stealing, eAttributes::Speed};
    static const std::vector<eAttributes> kPitcher = {
        eAttributes::Stamina,    eAttributes::Sink,         eAttributes::Curve,      eAttributes::SpeedDiff,
        eAttributes::Pitch_Slow, eAttributes::Pitch_Medium, eAttributes::Pitch_Fast, eAttributes::StrikeZoneProb};
    return isPitcher ? kPitcher : kBatter;
}

// Leaves `value` untouched when the rating is not in the list, so callers set their own default
// first.
bool PlayerProgress::Find(const Modifiers& modifiers, eAttributes attribute, float& value) {
    const auto pair = std::ranges::find(modifiers, attribute, &AttributePair::Attribute);
    if (pair == modifiers.end()) {
        return false;
    }
    value = pair->Value();
    return true;
}

bool PlayerProgress::GetAttributeModifier(eAttributes attribute, float& value, bool currentYear) const {
    value = 0.0f;
    return Find(currentYear ? _attributeModifierList : _attributeModifierList_previousYear, attribute, value);
}

void PlayerProgress::SetAttributeModifier(eAttributes attribute, float value) {
    // A multiplier enters the ratings that a franchise reads, so RatingsRevision is told as well
    // as the record's own mark. The plain setters in the header mark only the record.
    RatingsRevision::Changed();
    _saved.Changed();
    // Replacing an existing pair keeps one per rating, and keeps its place in the list, which
    // decides the order of the noise draws in Advance.
    const auto pair = std::ranges::find(_attributeModifierList, attribute, &AttributePair::Attribute);
    if (pair == _attributeModifierList.end()) {
        _attributeModifierList.emplace_back(attribute, value);
    } else {
        *pair = AttributePair(attribute, value);
    }
}

// A multiplier that went from 1.0 to 1.05 gives about 5. A rating missing from either year, or one
// that stood at 0, gives 0, which also avoids dividing by zero.
float PlayerProgress::GetAttributeChangeAsPercentage(eAttributes attribute) const {
    float now = 0.0f;
    float before = 0.0f;
    if (!Find(_attributeModifierList, attribute, now) ||
        !Find(_attributeModifierList_previousYear, attribute, before) || before == 0.0f) {
        return 0.0f;
    }
    return (now - before) / before * 100.0f;
}

bool PlayerProgress::Advance() {
    const auto curves = SimulationDataManager::Instance()->ZarvoCareerCurves();
    const utils::PolynomialCurve* curve = curves->GetCareerCurve(_careerCurve);

    RatingsRevision::Changed();
    _saved.Changed();
    const int oldAge = _age;
    ++_age;
    // Has to be copied before the loop below overwrites the multipliers, or both years would be
    // equal and the change would read as 0.
    _attributeModifierList_previousYear = _attributeModifierList;

    engine::RandomStream& random = engine::PlayRandom();
    // Drawn even when the curve decides the factor, so a call takes the same number of draws in
    // both cases: this one and one for each multiplier.
    const float pastCurve = random.Range(kPastCurveLowest, kPastCurveHighest);
    // A career whose curve the set has lost runs on as one past its end.
    const bool onCurve = curve && static_cast<float>(_age) <= curve->MaxX();
    float factor = pastCurve;
    if (onCurve) {
        // The factor is the ratio of the curve at the new age to the curve at the old one: 80 at
        // 27 and 84 at 28 give 1.05. A curve at 0 gives no ratio, and the factor stays 1.
        const float before = curve->Evaluate(static_cast<float>(oldAge));
        factor = before != 0.0f ? curve->Evaluate(static_cast<float>(_age)) / before : 1.0f;
    }

    for (AttributePair& pair : _attributeModifierList) {
        const eAttributes attribute = pair.Attribute();
        float change = factor;
        float noise = 0.0f;
        if (attribute == eAttributes::Stamina) {
            // Damping pulls the factor towards 1 in both directions. A factor of 0.9 becomes 0.95
            // here, and 0.956 for the pitch speeds below.
            change = factor + (1.0f - factor) * kStaminaDamping;
            noise = random.Range(kStaminaNoiseLowest, kNoiseHighest);
        } else if (IsPitchSpeed(attribute)) {
            change = factor + (1.0f - factor) * kPitchSpeedDamping;
            noise = random.Range(kStaminaNoiseLowest, kNoiseHighest);
        } else {
            noise = random.Range(kNoiseLowest, kNoiseHighest);
        }
        // Multipliers build up over the years: 1.1 with a change of 0.95 and noise of 1.005
        // becomes about 1.05.
        pair = AttributePair(attribute, pair.Value() * change * noise);
    }
    // Tells about the age just reached. With a curve that ends at 38, turning 38 gives true and
    // turning 39 gives false, though the multipliers have been aged both times.
    return onCurve;
}

PlayerProgressList::PlayerProgressList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListProgressListFields(_progressDict, fields);
}

void PlayerProgressList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListProgressListFields(_progressDict, fields);
}

void PlayerProgressList::AddPlayerProgress(std::shared_ptr<PlayerProgress> progress) {
    // The id is read before the pointer is moved, since within one call the move could come first
    // and leave nothing to read it from. The record must not be null.
    const int id = progress->Id();
    _progressDict.insert_or_assign(id, std::move(progress));
}

// Null for an unknown player. The record is shared with the list, so changes made through it are
// changes to the franchise.
std::shared_ptr<PlayerProgress> PlayerProgressList::GetPlayerProgress(int playerId) const {
    const auto* found = _progressDict.Find(playerId);
    return found ? *found : nullptr;
}

// Returns a copy of the ids, so the caller can add or clear careers while walking them.
std::vector<int> PlayerProgressList::GetKeys() const {
    std::vector<int> keys;
    keys.reserve(_progressDict.size());
    for (const auto& [id, progress] : _progressDict) {
        keys.push_back(id);
    }
    return keys;
}

// Initializing this constant is what registers both record types.
const bool kPlayerProgressSaved = SavedRecordKinds::Add<PlayerProgress, PlayerProgressList>();

}  // namespace game
