#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/ratings_revision.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class HitConstants;
class PitchWobble;
class PlayerProgress;

/// Ratings run from 0 to 99, except the swing rates (0 to 1), `StrikeZoneProb` (0 to 10) and the launch angle
/// (degrees).
ENGINE_ENUM(eAttributes, None = -1, Speed, Pwr_Pull, Pwr_Center, Pwr_Opp, Contact, Stealing, AvgVertLaunchAngle, ZSwing,
            OSwing, Stamina, Pitch_Slow, Pitch_Medium, Pitch_Fast, Sink, Curve, SpeedDiff, StrikeZoneProb, Fielding,
            ArmStrength, ArmAccuracy, ArmDisplay);

/// One rating, or one yearly modifier of a rating.
class AttributePair : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.AttributePair";

    AttributePair(eAttributes attribute, float value) : _attribute(attribute), _value(value) {}
    explicit AttributePair(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eAttributes Attribute() const { return _attribute; }
    float Value() const { return _value; }

private:
    eAttributes _attribute;
    float _value;
};

/// A player's ratings of one kind. In a franchise they are read scaled by his career progress.
class BaseAttributes : public IBufferSerializable {
public:
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    const ChangeMark* SavedMark() const override { return &_saved; }

    /// Throws `std::invalid_argument` for a rating that this kind of record does not hold.
    float GetAttribute(eAttributes attribute) const;

    int Id() const { return _id; }
    void SetId(int id) {
        _id = id;
        MarkChanged();
    }
    const std::shared_ptr<PlayerProgress>& Progress() const { return _progress; }
    void SetProgress(std::shared_ptr<PlayerProgress> progress) {
        _progress = std::move(progress);
        RatingsRevision::Changed();
    }

protected:
    BaseAttributes(int id, std::vector<AttributePair> attributes);
    explicit BaseAttributes(IBufferDeserializer& reader);

    virtual std::string_view TypeName() const = 0;
    void MarkChanged() {
        _saved.Changed();
        RatingsRevision::Changed();
    }

private:
    static constexpr std::size_t kAttributeCount = static_cast<std::size_t>(eAttributes::ArmDisplay) + 1;

    /// Fills the values by attribute from the list, which no member changes once the record is made.
    void IndexAttributes();

    int _id;
    // The value of each attribute that the list holds, as the first of its pairs gives it, where its bit is set. A
    // rating is read from the record itself, on the lines of its progress, rather than searched for through the
    // list's pairs on lines of their own: a simulated season reads the ratings of hundreds of men whose records lie
    // cold after the winter.
    std::uint32_t _indexed = 0;
    std::shared_ptr<PlayerProgress> _progress;  // Not saved.
    std::array<float, kAttributeCount> _values{};
    std::vector<AttributePair> _attributesList;
    // The ratings change only through the members that clear it.
    ChangeMark _saved;
};

/// How a player hits and runs.
class BattingAttributes : public BaseAttributes {
public:
    static constexpr std::string_view kTypeName = "Game.BattingAttributes";

    BattingAttributes(int id, float pwrPull, float pwrCenter, float pwrOpp, float contact, float steal,
                      float avgVerticalLaunchAngle, float zSwing, float oSwing, float runSpeed,
                      std::vector<float> hitTypeProbabilities);
    explicit BattingAttributes(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    float StealingAttribute() const { return GetAttribute(eAttributes::Stealing); }
    float AvgVerticalLaunchAngle() const { return GetAttribute(eAttributes::AvgVertLaunchAngle); }
    float StrikeZoneSwingProbability() const { return GetAttribute(eAttributes::ZSwing); }
    float OutsideStrikeZoneSwingProbability() const { return GetAttribute(eAttributes::OSwing); }

    /// Indexed by `eHitType`.
    std::vector<float> GetHitTypeProbibilities() const { return _hitTypeProbabilities; }
    const game::HitConstants& HitConstants() const;

private:
    std::string_view TypeName() const override { return kTypeName; }

    std::vector<float> _hitTypeProbabilities;
};

/// How a player pitches: his ratings, his repertoire and what batters make of it.
class PitchingAttributes : public BaseAttributes {
public:
    static constexpr std::string_view kTypeName = "Game.PitchingAttributes";

    PitchingAttributes(int id, bool isSideArmPitcher, bool isKnuckleballPitcher, float stamina, float sink, float curve,
                       float speedDiff, float pitchSlow, float pitchMed, float pitchFast,
                       std::vector<float> hitTypeProbabilities, std::vector<float> pitchTypeProbabilities,
                       float strikeZoneProbability);
    explicit PitchingAttributes(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    float Stamina() const { return GetAttribute(eAttributes::Stamina); }
    float Sink() const { return GetAttribute(eAttributes::Sink); }
    float Curve() const { return GetAttribute(eAttributes::Curve); }
    float SpeedDiff() const { return GetAttribute(eAttributes::SpeedDiff); }
    float PitchSlow() const { return GetAttribute(eAttributes::Pitch_Slow); }
    float PitchMedium() const { return GetAttribute(eAttributes::Pitch_Medium); }
    float PitchFast() const { return GetAttribute(eAttributes::Pitch_Fast); }
    float StrikeProbability() const { return GetAttribute(eAttributes::StrikeZoneProb); }
    bool IsSideArmPitcher() const { return _isSideArmPitcher; }
    bool IsKnuckleballPitcher() const { return _isKnuckleballPitcher; }

    float GetPitchAverageSpeed(PitchSpeedType speedType) const;
    /// Null for anything but the three speed classes.
    const PitchWobble* GetPitchWobble(PitchSpeedType speedType) const;
    float GetPitchTypeProbability(eAiPitchType pitchType) const;
    /// Meaningful only during a match, whose attribute editor can override it.
    float GetHitTypeProbability(eHitType hitType) const;

    std::vector<float>& PitchTypeProbabilities() {
        MarkChanged();
        return _pitchTypeProbabilities;
    }
    std::vector<float> GetPitchTypeProbabilities() const { return _pitchTypeProbabilities; }
    std::vector<float> GetHitTypeProbabilities() const { return _hitTypeProbabilities; }

    // The upper bounds of a random draw among all pitches, or among one group of them.
    float PitchTypeProbabilityUpper() const { return _pitchTypeProbabilityUpper; }
    float PitchFastProbabilityUpper() const { return _pitchFastProbabilityUpper; }
    float PitchMediumProbabilityUpper() const { return _pitchMediumProbabilityUpper; }
    float PitchSlowProbabilityUpper() const { return _pitchSlowProbabilityUpper; }
    float PitchCurveProbabilityUpper() const { return _pitchCurveProbabilityUpper; }

private:
    std::string_view TypeName() const override { return kTypeName; }
    void SumPitchProbabilities();

    std::vector<float> _pitchTypeProbabilities;
    float _pitchTypeProbabilityUpper = 0.0f;
    float _pitchFastProbabilityUpper = 0.0f;
    float _pitchMediumProbabilityUpper = 0.0f;
    float _pitchSlowProbabilityUpper = 0.0f;
    float _pitchCurveProbabilityUpper = 0.0f;
    std::vector<float> _hitTypeProbabilities;
    bool _isSideArmPitcher = false;
    bool _isKnuckleballPitcher = false;
};

/// How a player fields and throws.
class FieldingAttributes : public BaseAttributes {
public:
    static constexpr std::string_view kTypeName = "Game.FieldingAttributes";

    FieldingAttributes(int id, float speed, float ability, float throwPower, float throwAccuracy, float throwDisplay);
    explicit FieldingAttributes(IBufferDeserializer& reader) : BaseAttributes(reader) {}

    float FieldingAbility() const { return GetAttribute(eAttributes::Fielding); }
    float FieldingThrowPower() const { return GetAttribute(eAttributes::ArmStrength); }
    float FieldingThrowAccuracy() const { return GetAttribute(eAttributes::ArmAccuracy); }
    float FieldingThrowDisplay() const { return GetAttribute(eAttributes::ArmDisplay); }
    float FieldingRunSpeed() const { return GetAttribute(eAttributes::Speed); }

private:
    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace game
