#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/data/player_data_manager.h"
#include "game/data/roster/player_areas.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"
#include "game/season/simulation/sim_engine_logging.h"

namespace game {

class BattingAttributes;
class ClubPlayers;
class PitchingAttributes;
class PlayerInjury;

/// One player in one role of a simulated game, with his record of that game.
struct SimPlayerInfo {
    int Id() const { return playerId; }
    std::string ToString() const;
    void Count(eStats stat, int quantity = 1) const {
        stats->UpdatePlayerStat(stat, eStatUpdateMode::eSimulated, quantity);
    }
    void Mark(eStats stat) const { stats->SetPlayerStat(stat, eStatUpdateMode::eSimulated, 1); }

    // He and his record of the game are held by the scoreboard and the side's statistics until the next game begins.
    PlayerData* playerData = nullptr;
    PlayerStats* stats = nullptr;
    int responsiblePitcherId = -1;  // Charged when this runner scores.
    // His id, kept beside his record: a plate appearance asks for it many times, and his record lies elsewhere in the
    // heap.
    int playerId = -1;
};

/// Whether a chance passes against a draw from 0 to 99. Even a chance of nothing passes once in a hundred.
bool PassesSimCheck(int chance);

/// The state of one simulated game and the keeper of its rules: runners, outs, innings and pitching changes.
class SimScoreboard {
public:
    using Bases = std::array<std::optional<SimPlayerInfo>, 3>;

    static constexpr int kOutsPerHalf = 3;
    static constexpr int kInnings = 9;
    static constexpr int kMercyLead = 10;

    SimScoreboard(SimEngineLogging& logging, const SimDataContext& simData) : _log(logging), _simData(simData) {}

    void PrepareForGame(eTeam homeTeam, eTeam awayTeam);
    /// Lets go of the ratings that the simulated games have kept, once the season is left for the main menu: the
    /// next simulated game reads them from the players' records again.
    static void ForgetKeptRatings();
    /// How many players' ratings are kept for the simulated games.
    static std::size_t KeptRatingsHeld();
    /// Lists the side's staff. Its men are then found among `men`, the club's men as the engine keeps them from game
    /// to game, where it is given, and else in the list of all the players.
    void PreparePitchers(TeamSide side, eRosterType rosterType, ClubPlayers* men = nullptr);
    void SetLineup(TeamSide side, std::shared_ptr<LineupCard> card, std::shared_ptr<TeamPlayerStats> stats);
    /// The statistics of the side's last game, for the next game to fill in anew; null if anything else still holds
    /// them, or if they were taken already.
    std::shared_ptr<TeamPlayerStats> TakeLastGameStats(TeamSide side);
    /// The same for the side's card of its last game; null as well if anybody listens to it.
    std::shared_ptr<LineupCard> TakeLastGameCard(TeamSide side);
    /// Hands the side's card and statistics of this game back as the end of a game does, so that a lineup made again
    /// before the first pitch is filled in their room, as the next game's would be.
    void HandLineupBack(TeamSide side);
    void Reset();
    void ResetInningVars();
    void ClearBases() { _runnersOnBase = {}; }

    eTeam Team(TeamSide side) const { return Side(side).team; }
    eTeam HomeTeam() const { return Team(TeamSide::Home); }
    eTeam AwayTeam() const { return Team(TeamSide::Away); }
    int Score(TeamSide side) const { return Side(side).score; }
    void SetScore(TeamSide side, int runs) { Side(side).score = runs; }
    int HomeScore() const { return Score(TeamSide::Home); }
    int AwayScore() const { return Score(TeamSide::Away); }
    int OffenseScore() const { return Score(GetOffenseSide()); }
    int DefenseScore() const { return Score(GetDefenseSide()); }
    int HomeErrors() const { return Side(TeamSide::Home).errors; }
    int AwayErrors() const { return Side(TeamSide::Away).errors; }
    int BatterIndex(TeamSide side) const { return Side(side).batterIndex; }
    int Inning() const { return _inning; }
    eInningSide InningSide() const { return _inningSide; }
    int Outs() const { return _outs; }
    void SetOuts(int outs) { _outs = outs; }
    int AtBatsThisInning() const { return _atBatsThisInning; }
    void SetAtBatsThisInning(int atBats) { _atBatsThisInning = atBats; }
    int HitsThisInning() const { return _hitsThisInning; }
    bool GameIsOver() const { return _gameOverType != eGameOverType::GameIsNotOver; }
    eGameOverType GameOverType() const { return _gameOverType; }
    float AvgPitchStaminaCost() const { return _avgPitchStaminaCost; }

    TeamSide GetOffenseSide() const { return _inningSide == eInningSide::Top ? TeamSide::Away : TeamSide::Home; }
    TeamSide GetDefenseSide() const { return Opponent(GetOffenseSide()); }
    static TeamSide Opponent(TeamSide side) { return side == TeamSide::Home ? TeamSide::Away : TeamSide::Home; }
    bool IsOffense(TeamSide side) const { return side == GetOffenseSide(); }
    bool IsOffense(eTeam team) const { return team == Team(GetOffenseSide()); }
    /// The pitcher at `index` of the club's staff as it stood when the game was prepared; throws `std::out_of_range`
    /// past its end.
    PlayerPtr Pitcher(TeamSide side, std::size_t index) const;
    /// The record of `playerId` as the look-ups of players find it, found among the side's men where it was given them.
    PlayerPtr ManOf(TeamSide side, int playerId) const;
    TeamPlayerStats& Stats(TeamSide side) const { return *Side(side).stats; }
    TeamPlayerStats& StatsOffense() const { return Stats(GetOffenseSide()); }
    TeamPlayerStats& StatsDefense() const { return Stats(GetDefenseSide()); }
    LineupCard& operator[](TeamSide side) const { return *Side(side).card; }
    LineupCard& LineupCardOffense() const { return (*this)[GetOffenseSide()]; }
    LineupCard& LineupCardDefense() const { return (*this)[GetDefenseSide()]; }

    SimPlayerInfo InfoOf(TeamSide side, const PlayerPtr& player) const;
    /// As `InfoOf` of his player, by the id that the card's line holds: the man at the plate and the man on the
    /// mound are found without a look at their records.
    SimPlayerInfo InfoOfEntry(TeamSide side, const PlayerEntry& line) const;
    /// The shared record of a player whom this game has looked at.
    const PlayerPtr& SharedPlayer(const SimPlayerInfo& info) const;
    SimPlayerInfo GetCurrentBatter() const;
    SimPlayerInfo GetCurrentPitcher() const;
    static int GetCurrentBatterPosByPlayerId(const LineupCard& card, int playerId) {
        return card.GetPlayerBatterPosition(playerId);
    }
    const std::optional<SimPlayerInfo>& operator[](eBaseType base) const {
        return _runnersOnBase.at(engine::ToInt(base));
    }
    Bases RunnerListCopy() const { return _runnersOnBase; }
    int NumRunnersOnBase() const;
    bool AreRunnersOnBase() const { return NumRunnersOnBase() > 0; }
    std::optional<SimPlayerInfo> FindRunner(int playerId, eBaseType& base) const;

    void AdvanceToNextBatter();
    /// Every runner moves, forced or not, and the batter takes the base that he has reached.
    void ProcessHit(int numBasesToAdvance, bool countHitThisInning, bool countRBIs);
    /// The batter takes first; only the runners he forces move up, and a man forced home is his run batted in.
    void ProcessWalk();
    /// Stops where a run ends the game.
    void AdvanceRunners(int numBasesToAdvance, const SimPlayerInfo& batterData, bool countRBIs);
    /// The runs scored, the batter's included; his own run is not booked here.
    int ClearBasesForHomer();
    void UpdateScore(int numRuns);
    void RemoveRunnerForDoublePlay();
    bool ReplaceRunner(int runnerId, const PlayerPtr& sub);
    void RecordError() { ++Side(GetDefenseSide()).errors; }
    /// Adds outs to the half and to the pitcher's record, up to the third.
    void RecordOuts(int outs);
    bool IsInningOver() const;
    void ChangeSides();
    void StealBaseCheck();
    void RunnerAdvanceCheck(bool countRBIs);

    // Pitching.
    bool ShouldSubForCloser() const;
    void SubInCloser();
    bool CanPitcherCompleteGame(int pitcherId) const;
    /// Each takes the man on the mound as the plate appearance found him, and says whether he has been replaced.
    bool PitcherStaminaSubCheck(const SimPlayerInfo& pitcher);
    bool PitcherInjurySubCheck(const SimPlayerInfo& pitcher);
    bool SubstitutePitcher(TeamSide side);
    PlayerPtr FindSubstitutePitcher(TeamSide teamSide) const;
    void UpdatePitcherEntryData();
    bool DoOffensePitcherSubstitution(LineupCard& lineupCard, const PlayerData& pitcher, const PlayerPtr& sub);
    /// Books the win, the loss and the save.
    void SetPostGameStats();
    float MaxStaminaOf(const SimPlayerInfo& pitcher) const;

    /// A player's ratings, looked up once a game: a plate appearance reads them many times.
    const BattingAttributes& BattingOf(int playerId) const;
    const PitchingAttributes& PitchingOf(int playerId) const;
    float BattingRating(int playerId, eAttributes attribute) const;
    float PitchingRating(int playerId, eAttributes attribute) const;
    /// His injury on record, looked up once a game: the game's own injuries are booked only when it ends.
    const std::shared_ptr<PlayerInjury>& InjuryOf(int playerId) const;
    /// As the roster rules have it: the empty pitcher's slot of a lineup is never hurt.
    bool IsInjured(int playerId) const;
    /// For injuries booked while the game is played: the men that it has found fit are looked at again.
    void LookAgainAtTheFit();

    static std::string GetRunnersOnBaseDescription(const Bases& runners);
    /// Only with the game state on. A plate appearance asks this three times: the test lies in the caller's code.
    void PrintCurrentRunners(bool verbose, std::string_view label) const {
        if (_simData.DisplayGameState) {
            WriteCurrentRunners(verbose, label);
        }
    }
    void PrintCurrentGameState(bool verbose, std::string_view label) const;
    std::string ToString() const;

private:
    struct SideState {
        eTeam team = eTeam::None;
        int score = 0;
        int errors = 0;
        int batterIndex = 0;
        // Only one of the staff starts: the others' records are not looked at to prepare the game.
        std::vector<int> pitcherIds;
        // The club's men, kept from game to game: the starter, the relievers and the closer are found among a few
        // dozen records that each game reads, where the list of all the players holds every man the league has ever
        // had, and grows each winter.
        ClubPlayers* men = nullptr;
        std::shared_ptr<TeamPlayerStats> stats;
        std::shared_ptr<LineupCard> card;
        // How things stood when the current pitcher came in.
        int pitchersInitialLead = 0;
        int pitchersInitialBaserunnerCount = 0;
    };

    // Ratings past the last one known here are read from the record every time.
    static constexpr std::size_t kRatingCount = static_cast<std::size_t>(eAttributes::ArmDisplay) + 1;

    /// One player of the game, as its first look at each of his ratings and at his injury found them.
    struct GamePlayer {
        int playerId = -1;
        PlayerPtr player;  // Once the game has looked at him in a role.
        bool battingKnown = false;
        bool pitchingKnown = false;
        bool injuryKnown = false;
        // Read in place: a game changes no ratings, and a hold on each would touch its count, which lies apart.
        const BattingAttributes* batting = nullptr;
        const PitchingAttributes* pitching = nullptr;
        std::shared_ptr<PlayerInjury> injury;
        std::array<float, kRatingCount> battingRatings{};
        std::array<float, kRatingCount> pitchingRatings{};
        std::bitset<kRatingCount> battingRead;
        std::bitset<kRatingCount> pitchingRead;
        // What earlier games had read of his ratings, copied in at this game's first read of one: a slot that this
        // game has not read yet holds the kept value where its bit is set. Good only while the ratings stand.
        bool keptLookedAt = false;
        bool hasKept = false;
        std::bitset<kRatingCount> keptBatting;
        std::bitset<kRatingCount> keptPitching;
        std::array<PlayerStats*, 2> stats{};  // His record of this game, by side, once found.
    };
    GamePlayer& PlayerOf(int playerId) const;
    /// As `PlayerOf` of the line's man, by the place that the line keeps of him where it still holds.
    GamePlayer& PlayerOfLine(const PlayerEntry& line) const;
    /// Looks for a player whom the table does not hold, and adds him to the game where he is new.
    GamePlayer& FirstLookAt(int playerId) const;
    struct KeptRatings;
    /// A game's first read of one of a player's ratings: as an earlier game read it while the ratings stand, else
    /// from his record of that kind.
    float FirstRead(GamePlayer& player, eAttributes attribute, bool batting) const;
    /// Copies in what earlier games read of his ratings, at the game's first read of one.
    void CopyKeptRatings(GamePlayer& player) const;
    /// His record of each kind of ratings, looked up at the game's first look at that kind: a fielder's pitching and,
    /// where the pitcher does not bat, a pitcher's batting are mostly never read.
    const BattingAttributes* BattingRecordOf(GamePlayer& player) const;
    const PitchingAttributes* PitchingRecordOf(GamePlayer& player) const;
    /// The first look of the game at a player's injury: kept apart from the looks that follow, which are only a test
    /// of what is known.
    void LookUpInjury(GamePlayer& player) const;
    /// The first look at a player in a role, or at another record of him.
    SimPlayerInfo LookUpInfo(TeamSide side, const PlayerPtr& player, GamePlayer& entry) const;
    SideState& Side(TeamSide side) { return _sides.at(engine::ToInt(side)); }
    const SideState& Side(TeamSide side) const { return _sides.at(engine::ToInt(side)); }
    int HomeLead() const { return HomeScore() - AwayScore(); }
    /// Credits the runner on a base with a run and empties it. The score is the caller's to update.
    void BookRun(std::size_t base, bool isEarned);
    void ScoreRunner(std::size_t base, const SimPlayerInfo& batter, bool countRBIs);
    bool TriesExtraBase(std::size_t base, const SimPlayerInfo& batter, bool countRBIs);
    void WriteCurrentRunners(bool verbose, std::string_view label) const;
    void EndGame(eGameOverType type, std::string_view reason);
    void BookSave(TeamSide winner);

    SimEngineLogging& _log;
    const SimDataContext& _simData;
    std::array<SideState, 2> _sides;
    /// Each side's statistics of the game before, kept by `Reset` so that the next game need not build them again.
    std::array<std::shared_ptr<TeamPlayerStats>, 2> _lastGameStats;
    std::array<std::shared_ptr<LineupCard>, 2> _lastGameCards;
    Bases _runnersOnBase;
    int _inning = 1;
    eInningSide _inningSide = eInningSide::Top;
    int _outs = 0;
    int _atBatsThisInning = 0;
    int _hitsThisInning = 0;
    eGameOverType _gameOverType = eGameOverType::GameIsNotOver;
    float _avgPitchStaminaCost = 0.0f;
    int _winningPitcherId = -1;
    int _losingPitcherId = -1;
    int _rosterSize = kFullRosterSize;
    bool _useMercyRule = false;
    /// Where the injuries that the game finds its players with are read, as it began: they stand still until it ends.
    PlayerDataManager::InjurySource _injurySource;
    // The men this game has found fit, each as one past his `PlayerIdSlot`, from the place of his slot modulo the
    // table's size on: where another man holds it he takes the next free one, up to `kFitProbes` on; 0 for a free
    // place. A game asks about its few dozen men hundreds of times, and the list's bit for each lies by his id in a
    // table that spreads over more pages as the franchise makes new players, where this lies beside the rest of the
    // game's state. The men that the franchise makes take slots between those of the league's, so that the men of a
    // club share the places of their slots more often winter by winter: each would put the other out of one place of
    // his own, and be asked of the list again at each look.
    static constexpr std::size_t kFitPlaces = 128;
    static constexpr std::size_t kFitProbes = 8;
    mutable std::array<std::uint32_t, kFitPlaces> _fitPlaces{};
    /// The place after his own that holds the man of `slot` as fit, or else the free one that he would take; null
    /// where the places that he may take are all held by others. Asked once his own is held by another.
    std::uint32_t* FitPlaceOf(std::size_t slot) const;
    /// The count of changes to the ratings at which the kept ratings stood as the game began: they hold for this game
    /// while it stays.
    std::uint64_t _keptRevision = 0;
    // The few dozen players of this game, in the order they were first looked at, and their ids in the same order.
    mutable std::vector<GamePlayer> _players;
    mutable std::vector<int> _playerIds;
    // By player id (the franchise's negative ids between the others), one past each one's place in `_players`; 0 for
    // a player not looked at in this game. Ids beyond the table's reach, and the players looked at after the first
    // `kMostPlaced`, are searched for in `_playerIds`. A byte a player: a game looks in it for each of its men, whose
    // ids lie further apart as the franchise makes new players, and the more ids share a line of it the fewer lines
    // a day of games reads.
    using Place = std::uint8_t;
    static constexpr std::size_t kMostPlaced = std::numeric_limits<Place>::max();
    mutable std::vector<Place> _placeById;
    // The records handed out for players whom their side's statistics do not hold, kept alive for this game.
    mutable std::vector<std::shared_ptr<PlayerStats>> _looseRecords;
    // The room in which a choice of a relieving pitcher lists the candidates and the relievers it weighs, kept from
    // game to game.
    mutable std::vector<ZarvoTeam::PitcherInfo> _candidateRoom;
    mutable std::vector<ZarvoTeam::PitcherInfo> _relieverRoom;
};

}  // namespace game
