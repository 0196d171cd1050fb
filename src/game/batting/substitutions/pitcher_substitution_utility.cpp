#include "game/batting/substitutions/pitcher_substitution_utility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/sim_data_context.h"
#include "game/boot/records/substitution_thresholds.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/fielding/shortcuts.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {

namespace {

using Pitchers = PitcherSubstitutionUtility::Pitchers;
using Pitcher = ZarvoTeam::PitcherInfo;

constexpr int kRegulationInnings = 9;
constexpr int kPercent = 100;

/// The developers' switch of the match writes each step of the choice to the log.
bool IsExplaining() {
    return BallGameModel::IsValid() && Match().ShowPitcherSubDebugInfo() && Presentation::HasHud();
}

void Explain(const std::string& line) {
    engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, "[PITCHER DEBUG INFO]: " + line, true);
}

/// `pitchers` is a list of them or the places of one (`PlacesPassed::Of`).
template <typename Listed>
void ExplainStep(std::string_view step, const Listed& pitchers) {
    if (!IsExplaining()) {
        return;
    }
    std::string ids;
    for (const auto& pitcher : pitchers) {
        ids += (ids.empty() ? "" : ", ") + std::to_string(pitcher.PlayerId);
    }
    Explain(fmt::format("{}: {} pitchers [{}]", step, std::ranges::size(pitchers), ids));
}

const SimDataContext& SimTuning() {
    return SimDataContext::Current();
}

/// What `read` gives of the pitcher's record of the game, looked at where it is. One without a record is told, and read
/// as a record of no team.
template <typename Read>
float ReadRecord(const Pitcher& pitcher, const TeamPlayerStats& stats, Read read) {
    if (const PlayerStats* record = stats.FindPlayerStatsRecord(pitcher.PlayerId)) {
        return read(*record);
    }
    return read(*stats.GetPlayerStatsRecord(pitcher.PlayerId));
}

float FreshnessOf(const Pitcher& pitcher, const TeamPlayerStats& stats) {
    return ReadRecord(pitcher, stats, &PitcherSubstitutionUtility::StaminaPercentage);
}

/// Each pitcher's freshness in the order of the list, looked up once however often it is weighed. A staff is short and
/// a simulated season weighs one many thousand times, so the figures are kept in place; only a longer list than any
/// roster holds takes them to the heap.
class FreshnessOfEach {
public:
    FreshnessOfEach(const Pitchers& pitchers, const TeamPlayerStats& stats) {
        std::span<float> figures(_inPlace);
        if (pitchers.size() > figures.size()) {
            _onHeap.resize(pitchers.size());
            figures = _onHeap;
        }
        figures = figures.first(pitchers.size());
        for (std::size_t place = 0; place < pitchers.size(); ++place) {
            figures[place] = FreshnessOf(pitchers[place], stats);
        }
        _figures = figures;
    }
    FreshnessOfEach(const FreshnessOfEach&) = delete;
    FreshnessOfEach& operator=(const FreshnessOfEach&) = delete;

    float operator[](std::size_t place) const { return _figures[place]; }
    auto begin() const { return _figures.begin(); }
    auto end() const { return _figures.end(); }

private:
    static constexpr std::size_t kInPlace = 32;
    std::array<float, kInPlace> _inPlace{};
    std::vector<float> _onHeap;
    std::span<const float> _figures;
};

/// The places in a list of the pitchers who pass a step of the choice, in the list's order, so that the next step reads
/// them where they lie rather than from a list of their own. As the freshness, they are kept in place for a staff of
/// any roster's size, and only a longer list takes them to the heap.
class PlacesPassed {
public:
    /// For a list of `most` pitchers.
    explicit PlacesPassed(std::size_t most) {
        if (most > _inPlace.size()) {
            _onHeap.resize(most);
        }
    }
    PlacesPassed(const PlacesPassed&) = delete;
    PlacesPassed& operator=(const PlacesPassed&) = delete;

    void Add(std::size_t place) { First()[_count++] = place; }
    bool IsEmpty() const { return _count == 0; }
    /// The pitchers of `pitchers`, the list whose places these are, read in place.
    auto Of(const Pitchers& pitchers) const {
        return std::span(First(), _count) |
               std::views::transform([&pitchers](std::size_t place) -> const Pitcher& { return pitchers[place]; });
    }
    /// A list of their own, for a caller who keeps it.
    Pitchers ListOf(const Pitchers& pitchers) const {
        Pitchers listed;
        listed.reserve(_count);
        for (const Pitcher& pitcher : Of(pitchers)) {
            listed.push_back(pitcher);
        }
        return listed;
    }

private:
    std::size_t* First() { return _onHeap.empty() ? _inPlace.data() : _onHeap.data(); }
    const std::size_t* First() const { return _onHeap.empty() ? _inPlace.data() : _onHeap.data(); }

    static constexpr std::size_t kInPlace = 32;
    std::array<std::size_t, kInPlace> _inPlace{};
    std::vector<std::size_t> _onHeap;
    std::size_t _count = 0;
};

/// What the aggregate weighs of a pitcher's ratings.
float SkillOf(float speedDiff, float curve, float sink, float fast) {
    const SimDataContext& sim = SimTuning();
    return speedDiff * sim.PitcherSpeedDiffAggregatePercent + curve * sim.PitcherCurveAggregatePercent +
           sink * sim.PitcherSinkAggregatePercent + fast * sim.PitcherFastAggregatePercent;
}

/// A lost game goes to the weakest arm.
bool IsWorthTheBestArm(int deficit, int inningsRemaining) {
    return static_cast<float>(deficit) <
           static_cast<float>(inningsRemaining) * SimTuning().PitcherSubLosingRunsMultiplier;
}

}  // namespace

std::shared_ptr<PlayerData> PitcherSubstitutionUtility::SimulatedRatings::Player(int playerId) const {
    return PlayerDataManager::Instance()->GetPlayerData(playerId);
}

float PitcherSubstitutionUtility::StaminaPercentage(const PlayerStats& record) {
    return record.MaxStamina() > 0.0f ? record.SavedStamina() / record.MaxStamina() * kPercent : 0.0f;
}

bool PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(float currentStamina, float maxStamina,
                                                                   int runsAllowed) {
    RunsAllowedThreshold trouble;
    for (const RunsAllowedThreshold& row : SimTuning().RunsAllowedThresholds) {
        if (row.RunsAllowed <= runsAllowed) {
            trouble = row;
        }
    }
    const auto& rows = SimTuning().StaminaSubThresholds;
    const auto limit = [&](const StaminaSubThreshold& row) {
        return row.StaminaPercentOfMax * trouble.StaminaMultiplier / kPercent * maxStamina;
    };
    // The last row is the highest limit: a pitcher fresher than that stays in, whatever the rows before it say.
    if (rows.empty() || currentStamina > limit(rows.back())) {
        return false;
    }
    for (const StaminaSubThreshold& row : rows) {
        if (currentStamina <= limit(row)) {
            return row.SubPercentChance * trouble.ProbabilityMultiplier >=
                   static_cast<float>(engine::PlayRandom().Range(0, kPercent));
        }
    }
    return false;
}

Pitchers PitcherSubstitutionUtility::FilterPitchersByPredicate(const Pitchers& pitchers,
                                                               const std::function<bool(const Pitcher&)>& predicate) {
    // Room for all is made at the first who passes, rather than growing the list man by man.
    Pitchers passed;
    for (const Pitcher& pitcher : pitchers) {
        if (predicate(pitcher)) {
            if (passed.empty()) {
                passed.reserve(pitchers.size());
            }
            passed.push_back(pitcher);
        }
    }
    return passed;
}

Pitchers PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(const Pitchers& pitchers,
                                                                      const TeamPlayerStats& stats) {
    Pitchers passed;
    FilterPitchersByStaminaThreshold(pitchers, stats, passed);
    return passed;
}

void PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(const Pitchers& pitchers,
                                                                  const TeamPlayerStats& stats, Pitchers& passed) {
    const FreshnessOfEach freshness(pitchers, stats);
    passed.clear();
    // Each cut-off adds every man above it, also those whom a higher one has added already. The list is given room for
    // them before they are added, once for each cut-off that adds any.
    for (const float cutOff : SimTuning().StaminaFilterThresholds) {
        const auto above = std::ranges::count_if(freshness, [cutOff](float each) { return each > cutOff; });
        passed.reserve(passed.size() + static_cast<std::size_t>(above));
        for (std::size_t place = 0; place < pitchers.size(); ++place) {
            if (freshness[place] > cutOff) {
                passed.push_back(pitchers[place]);
            }
        }
        const bool isEnough = passed.size() >= 2;
        if (IsExplaining()) {
            Explain(fmt::format("{}{:.7g}%",
                                isEnough ? "Found pitchers with stamina greater than "
                                         : "Could not find pitchers with stamina greater than ",
                                cutOff));
        }
        if (isEnough) {
            break;
        }
    }
    ExplainStep("FilterPitchersByStaminaThreshold", passed);
}

namespace {

/// Who of `pitchers` has the stamina to pitch from `inning` to the end of regulation.
void PassFinishers(const Pitchers& pitchers, const TeamPlayerStats& stats, int inning, PlacesPassed& passed) {
    const float needed = static_cast<float>((kRegulationInnings + 1 - inning) * SimTuning().AvgPitchesPerInning) *
                         PitcherSubstitutionUtility::GetAvergePitchCost(GlobalData::Instance()->RosterSize());
    for (std::size_t place = 0; place < pitchers.size(); ++place) {
        if (ReadRecord(pitchers[place], stats, [](const PlayerStats& record) { return record.SavedStamina(); }) >=
            needed) {
            passed.Add(place);
        }
    }
    // The words are put together only for the log: a simulated season makes this choice many thousand times.
    if (IsExplaining()) {
        ExplainStep(
            fmt::format("FilterPitchersByStaminaToFinishGame (stamina {:.7g} from inning {})", needed, inning + 1),
            passed.Of(pitchers));
    }
}

/// Who of `pitchers` is as fresh as the freshest.
void PassFreshest(const Pitchers& pitchers, const TeamPlayerStats& stats, PlacesPassed& passed) {
    const FreshnessOfEach freshness(pitchers, stats);
    float best = 0.0f;
    for (const float each : freshness) {
        best = std::max(best, each);
    }
    for (std::size_t place = 0; place < pitchers.size(); ++place) {
        if (freshness[place] == best) {
            passed.Add(place);
        }
    }
    ExplainStep("SelectPitchersWithHighestStaminaPercentage", passed.Of(pitchers));
}

/// `SelectPitcherByAggregate` of a list, or of the places of one (`PlacesPassed::Of`).
template <typename Listed>
std::shared_ptr<PlayerData> ChooseByAggregate(const Listed& pitchers, const TeamPlayerStats& stats, bool best,
                                              const PitcherSubstitutionUtility::SimulatedRatings* simulation) {
    std::shared_ptr<PlayerData> choice;
    // A simulated game looks up only the man it chooses.
    const Pitcher* chosen = nullptr;
    int mark = 0;
    for (const Pitcher& pitcher : pitchers) {
        std::shared_ptr<PlayerData> player;
        int aggregate = 0;
        if (simulation != nullptr) {
            aggregate = PitcherSubstitutionUtility::CalculatePitcherAggregate(pitcher.PlayerId, *simulation);
        } else {
            player = PlayerDataManager::Instance()->GetPlayerData(pitcher.PlayerId);
            aggregate = PitcherSubstitutionUtility::CalculatePitcherAggregate(*player);
        }
        if (IsExplaining()) {
            Explain(fmt::format("candidate id: {}, rotation position: {}, stamina: {:.7g}%, aggregate: {}",
                                pitcher.PlayerId, pitcher.RotationPosition, FreshnessOf(pitcher, stats), aggregate));
        }
        if (chosen == nullptr || (best ? aggregate >= mark : aggregate <= mark)) {
            chosen = &pitcher;
            choice = std::move(player);
            mark = aggregate;
        }
    }
    if (simulation != nullptr && chosen != nullptr) {
        choice = simulation->Player(chosen->PlayerId);
    }
    if (IsExplaining()) {
        Explain(choice ? fmt::format("selected pitcher: {} ({} aggregate {})", choice->ToString(),
                                     best ? "best" : "least", mark)
                       : fmt::format("SelectPitcherByAggregate was unable to select a pitcher. Pitcher list size "
                                     "was: {}",
                                     std::ranges::size(pitchers)));
    }
    return choice;
}

}  // namespace

Pitchers PitcherSubstitutionUtility::FilterPitchersByStaminaToFinishGame(const Pitchers& pitchers,
                                                                         const TeamPlayerStats& stats, int inning) {
    PlacesPassed passed(pitchers.size());
    PassFinishers(pitchers, stats, inning, passed);
    return passed.ListOf(pitchers);
}

float PitcherSubstitutionUtility::GetAvergePitchCost(int rosterSize) {
    const PitchConstants& pitch = *PitchCalculator::Instance()->PitchConstants();
    const float total =
        rosterSize == kClassicRosterSize
            ? pitch.StaminaCostFastClassic() + pitch.StaminaCostMediumClassic() + pitch.StaminaCostSlowClassic()
            : pitch.StaminaCostFastFull() + pitch.StaminaCostMediumFull() + pitch.StaminaCostSlowFull();
    return total / static_cast<float>(PitchSpeedType::Count);
}

Pitchers PitcherSubstitutionUtility::SelectPitchersWithHighestStaminaPercentage(const Pitchers& pitchers,
                                                                                const TeamPlayerStats& stats) {
    PlacesPassed passed(pitchers.size());
    PassFreshest(pitchers, stats, passed);
    return passed.ListOf(pitchers);
}

// The steps of a choice hand on the places of whom they let through: a simulated season makes many thousand choices,
// and each would list its men anew.
std::shared_ptr<PlayerData> PitcherSubstitutionUtility::SelectSubstitutePitcher(const Pitchers& candidates,
                                                                                const Pitchers& allRelievers,
                                                                                const TeamPlayerStats& stats,
                                                                                int deficit, int inning,
                                                                                const SimulatedRatings* simulation) {
    const int inningsRemaining = kRegulationInnings - inning;
    const bool needsLongRelief =
        inningsRemaining < deficit || static_cast<float>(inning) < SimTuning().PitcherSubInningsRemainingCheck;
    if (!needsLongRelief) {
        return SelectPitcherByAggregate(candidates, stats, true, simulation);
    }
    PlacesPassed finishers(candidates.size());
    PassFinishers(candidates, stats, inning, finishers);
    if (finishers.IsEmpty()) {
        return SelectFinalPitcher(allRelievers, stats, inningsRemaining, deficit, simulation);
    }
    return ChooseByAggregate(finishers.Of(candidates), stats, IsWorthTheBestArm(deficit, inningsRemaining), simulation);
}

std::shared_ptr<PlayerData> PitcherSubstitutionUtility::SelectFinalPitcher(const Pitchers& pitchers,
                                                                           const TeamPlayerStats& stats,
                                                                           int inningsRemaining, int deficit,
                                                                           const SimulatedRatings* simulation) {
    PlacesPassed freshest(pitchers.size());
    PassFreshest(pitchers, stats, freshest);
    return ChooseByAggregate(freshest.Of(pitchers), stats, IsWorthTheBestArm(deficit, inningsRemaining), simulation);
}

std::shared_ptr<PlayerData> PitcherSubstitutionUtility::SelectFreshestPitcher(const Pitchers& pitchers,
                                                                              const TeamPlayerStats& stats,
                                                                              const SimulatedRatings* simulation) {
    PlacesPassed freshest(pitchers.size());
    PassFreshest(pitchers, stats, freshest);
    return ChooseByAggregate(freshest.Of(pitchers), stats, true, simulation);
}

std::shared_ptr<PlayerData> PitcherSubstitutionUtility::SelectPitcherByAggregate(const Pitchers& pitchers,
                                                                                 const TeamPlayerStats& stats,
                                                                                 bool best,
                                                                                 const SimulatedRatings* simulation) {
    return ChooseByAggregate(pitchers, stats, best, simulation);
}

int PitcherSubstitutionUtility::CalculatePitcherAggregate(int playerId, const SimulatedRatings& simulation) {
    return engine::TruncateToInt(SkillOf(simulation.PitchingRating(playerId, eAttributes::SpeedDiff),
                                         simulation.PitchingRating(playerId, eAttributes::Curve),
                                         simulation.PitchingRating(playerId, eAttributes::Sink),
                                         simulation.PitchingRating(playerId, eAttributes::Pitch_Fast)));
}

int PitcherSubstitutionUtility::CalculatePitcherAggregate(const PlayerData& pitcherData) {
    const auto ratings = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(pitcherData.Id());
    const float skill = SkillOf(ratings->SpeedDiff(), ratings->Curve(), ratings->Sink(), ratings->PitchFast());

    const BallGameModel& match = Match();
    const AttributeEditorContext& weights = *match.AttributeContext();
    const float stamina =
        GameSetup::Current().GetPlayerStatRecord(match.GetDefenseSide(), pitcherData.Id())->SavedStamina();
    const int bonus =
        match.GetCurrentBatter()->BatSide() == pitcherData.ThrowSide() ? weights.SubPitcherSameHandedBonus() : 0;
    return engine::TruncateToInt(skill * static_cast<float>(weights.SubPitcherSelectionAggregateWeight()) +
                                 stamina * static_cast<float>(weights.SubPitcherSelectionStaminaWeight()) +
                                 static_cast<float>(bonus));
}

}  // namespace game
