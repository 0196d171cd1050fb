#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/data/players/player_attributes.h"
#include "game/data/teams/team.h"

namespace game {

/// A franchise player's career: his age, his curve and, for each rating that ages, this year's and last year's
/// multiplier. Ratings are never rewritten; a rating read in a franchise is the stored one times this year's
/// multiplier.
class PlayerProgress : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerProgress";

    explicit PlayerProgress(int id) : _id(id) {}
    explicit PlayerProgress(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    const ChangeMark* SavedMark() const override { return &_saved; }

    /// The ratings that age, in the order in which a career keeps them.
    static const std::vector<eAttributes>& ProgressingAttributes(bool isPitcher);

    int Id() const { return _id; }
    int GeneratedYear() const { return _generatedYear; }
    void SetGeneratedYear(int year) {
        _generatedYear = year;
        _saved.Changed();
    }
    /// The year of the season after which he retired; -1 while he plays.
    int RetiredYear() const { return _retiredYear; }
    void SetRetiredYear(int year) {
        _retiredYear = year;
        _saved.Changed();
    }
    bool Retired() const { return _retiredYear != -1; }
    eTeam RetiredTeam() const { return _retiredTeam; }
    void SetRetiredTeam(eTeam team) {
        _retiredTeam = team;
        _saved.Changed();
    }
    int RetiringReplacement() const { return _retiringReplacement; }
    void SetRetiringReplacement(int id) {
        _retiringReplacement = id;
        _saved.Changed();
    }
    const std::string& CareerCurve() const { return _careerCurve; }
    void SetCareerCurve(std::string id) {
        _careerCurve = std::move(id);
        _saved.Changed();
    }
    int Age() const { return _age; }
    void SetAge(int age) {
        _age = age;
        _saved.Changed();
    }

    /// False, with 0, for a rating without a multiplier in that year.
    bool GetAttributeModifier(eAttributes attribute, float& value, bool currentYear) const;
    void SetAttributeModifier(eAttributes attribute, float value);
    /// This year's change of the multiplier in percent; 0 before the first year has passed.
    float GetAttributeChangeAsPercentage(eAttributes attribute) const;

    /// One year of career. False once he has passed the end of his curve.
    bool Advance();

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    using Modifiers = std::vector<AttributePair>;

    static bool Find(const Modifiers& modifiers, eAttributes attribute, float& value);

    int _id;
    int _generatedYear = -1;
    int _retiredYear = -1;
    eTeam _retiredTeam = eTeam::None;
    int _retiringReplacement = -1;
    std::string _careerCurve;
    int _age = 0;
    Modifiers _attributeModifierList;
    Modifiers _attributeModifierList_previousYear;
    // A career changes only through the members that clear it: the careers of the retired, which a franchise keeps for
    // good, are copied from one save of the file to the next.
    ChangeMark _saved;
};

/// The careers of all players of a franchise, by player id.
class PlayerProgressList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerProgressList";

    PlayerProgressList() = default;
    explicit PlayerProgressList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// Replaces an older record of the same player.
    void AddPlayerProgress(std::shared_ptr<PlayerProgress> progress);
    std::shared_ptr<PlayerProgress> GetPlayerProgress(int playerId) const;
    std::vector<int> GetKeys() const;
    void Clear() { _progressDict.clear(); }

private:
    engine::OrderedMap<int, std::shared_ptr<PlayerProgress>> _progressDict;
};

}  // namespace game
