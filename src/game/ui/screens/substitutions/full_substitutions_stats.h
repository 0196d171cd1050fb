/*
 * Holds one reference for each column heading label and hands it out as a plain pointer through a
 * const getter. No method here sets a reference or creates a label.
 */
#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
// A forward declaration is enough because the getters only pass pointers on. Code that works with
// a label must include its header.
class Label;
}  // namespace engine

namespace game {

/// The column headings of the full substitution screen's lists. The layout gives their texts; the screen only reads
/// them, and a heading that the layout leaves out is null.
class FullSubstitutionsStats : public engine::Component {
public:
    // The games played heading exists twice, here and for pitchers, so each kind of list can have
    // its own label.
    engine::Label* GamesPlayed() const { return _gamesPlayed; }
    engine::Label* GamesPlayedPitcher() const { return _gamesPlayedPitcher; }
    engine::Label* AtBats() const { return _atBats; }
    engine::Label* BattingAverage() const { return _battingAverage; }
    engine::Label* HomeRuns() const { return _homeRuns; }
    engine::Label* RunsBattedIn() const { return _runsBattedIn; }
    engine::Label* StolenBases() const { return _stolenBases; }
    engine::Label* Stamina() const { return _stamina; }
    engine::Label* InningsPitched() const { return _inningsPitched; }
    engine::Label* EarnedRunAverage() const { return _earnedRunAverage; }
    engine::Label* StrikeOuts() const { return _strikeOuts; }
    engine::Label* WalksHitsInningsPitched() const { return _walksHitsInningsPitched; }

private:
    ENGINE_DESCRIBED(FullSubstitutionsStats);

    // As the getters return these unchecked, a caller must test for null before using a label.
    engine::Ref<engine::Label> _gamesPlayed;
    engine::Ref<engine::Label> _gamesPlayedPitcher;
    engine::Ref<engine::Label> _atBats;
    engine::Ref<engine::Label> _battingAverage;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Label> _runsBattedIn;
    engine::Ref<engine::Label> _stolenBases;
    engine::Ref<engine::Label> _stamina;
    engine::Ref<engine::Label> _inningsPitched;
    engine::Ref<engine::Label> _earnedRunAverage;
    engine::Ref<engine::Label> _strikeOuts;
    engine::Ref<engine::Label> _walksHitsInningsPitched;
};

}  // namespace game
