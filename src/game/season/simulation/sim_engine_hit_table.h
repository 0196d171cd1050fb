#pragma once

#include "game/boot/records/sim_data_context.h"

namespace game {

class SimEngineLogging;

/// Decides a plate appearance: who wins the check of batter against pitcher, then a quality, then a result.
class SimEngineHitTable {
public:
    explicit SimEngineHitTable(SimEngineLogging& logging) : _logging(logging) {}

    void PrepareForGame(const SimDataContext& simData);
    HitResultType GetHitResult(int batterStat, int pitcherStat, bool runnersOnBase);
    bool BatterWonLastCheck() const { return _batterWonLastCheck; }

    // Modifiers add up until they are cleared, and apply with and without runners. A plate appearance sets and
    // clears a dozen of them: they are written here, where each call site can fold them into its own code.
    void AddQualityWeightModifier(bool modifyBatter, HitQualityTypes qualityType, int modifierVal);
    void AddResultWeightModifier(bool modifyBatter, HitQualityTypes qualityType, HitResultType hitType,
                                 int modifierVal);
    void ClearWeightModifiers(bool clearBatterModifiers, bool clearPitcherModifiers);

private:
    using Rows = std::array<SimDataContext::ResultWeights, static_cast<std::size_t>(HitQualityTypes::Count)>;

    /// The weights of one situation, or the modifiers to them.
    struct HitTableBaseStats {
        SimDataContext::QualityWeights qualities{};
        Rows results{};
    };

    struct HitTableWinner {
        HitTableBaseStats runners;
        HitTableBaseStats noRunners;
        HitTableBaseStats modifiers;
    };

    HitTableWinner& Winner(bool isBatter) { return isBatter ? _batterWinner : _pitcherWinner; }
    /// -1 when the draw falls on no weight.
    template <class Member, class Weights>
    Member Draw(std::string_view what, const Weights& weights, const Weights& modifiers);

    SimEngineLogging& _logging;
    HitTableWinner _batterWinner;
    HitTableWinner _pitcherWinner;
    bool _batterWonLastCheck = false;
    bool _logHitResultMinimal = false;
    bool _logHitResultData = false;
};

inline void SimEngineHitTable::AddQualityWeightModifier(bool modifyBatter, HitQualityTypes qualityType,
                                                        int modifierVal) {
    Winner(modifyBatter).modifiers.qualities.at(engine::ToInt(qualityType)) += modifierVal;
}

inline void SimEngineHitTable::AddResultWeightModifier(bool modifyBatter, HitQualityTypes qualityType,
                                                       HitResultType hitType, int modifierVal) {
    Winner(modifyBatter).modifiers.results.at(engine::ToInt(qualityType)).at(engine::ToInt(hitType)) += modifierVal;
}

inline void SimEngineHitTable::ClearWeightModifiers(bool clearBatterModifiers, bool clearPitcherModifiers) {
    if (clearBatterModifiers) {
        _batterWinner.modifiers = {};
    }
    if (clearPitcherModifiers) {
        _pitcherWinner.modifiers = {};
    }
}

}  // namespace game
