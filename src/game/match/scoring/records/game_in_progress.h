#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/players/handedness.h"
#include "game/data/players/player_attributes.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class PlayerStats;
class TeamPlayerInjuries;
class TeamPlayerStats;

/// The pitchers of record, and what each side's current pitcher came into.
struct GameInProgressPitcherResultData : public IBufferSerializable {
    static constexpr std::string_view kTypeName = "Game.GameInProgress+PitcherResultData";

    GameInProgressPitcherResultData() = default;
    explicit GameInProgressPitcherResultData(IBufferDeserializer& deserializer);
    void SerializeToBuffer(IBufferSerializer& serializer) const override;
    void Clear() { *this = {}; }

    int WinningPitcherId = -1;
    int LosingPitcherId = -1;
    std::array<int, 2> PitchersInitialLead{};
    std::array<int, 2> PitchersInitialBaserunnerCount{};
};

/// One side of an unfinished match.
struct GameInProgressTeamData : public IBufferSerializable {
    static constexpr std::string_view kTypeName = "Game.GameInProgress+TeamData";
    static constexpr int kBatterCount = 9;

    struct ScoreData : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+ScoreData";

        ScoreData() = default;
        explicit ScoreData(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;
        void Clear() { *this = {}; }

        int TotalRuns = 0;
        int TotalHits = 0;
        int TotalErrors = 0;
        std::vector<int> InningRuns;
    };

    struct UsedBatterInfo : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+UsedBatterInfo";

        UsedBatterInfo() = default;
        explicit UsedBatterInfo(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;

        int Id = 0;
        BattingResults BattingStats;
        FieldingResults FieldingStats;
    };

    struct UsedPitcherInfo : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+UsedPitcherInfo";

        UsedPitcherInfo() = default;
        explicit UsedPitcherInfo(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;

        int Id = 0;
        PitchingResults PitchingStats;
        FieldingResults FieldingStats;
        float SavedStamina = 0.0f;
    };

    GameInProgressTeamData();
    explicit GameInProgressTeamData(IBufferDeserializer& deserializer);
    void SerializeToBuffer(IBufferSerializer& serializer) const override;

    /// Made as the match is set up, from the club and the kind of roster that the match's configuration gives the
    /// side and the count of the statistics records that it keeps for the side.
    void Initialize(eTeam team, eRosterType rosterType, int statisticsRecords, int rosterSize,
                    eHandedness opposingPitcherHandedness, bool usingDH);
    /// Keeps the statistics and the injuries, which are updated in place.
    void Clear();
    /// A deep copy. What the other lacks becomes an empty record. The records that it makes are not changed in place
    /// afterwards (a later copy replaces them), so that a snapshot of the copy may share them.
    void CopyDataFrom(const GameInProgressTeamData& other);
    /// The same copy, made over a record that was itself made by one: the statistics share with the copy that they
    /// replace each player's record that has not changed since.
    void RecopyDataFrom(const GameInProgressTeamData& other);

    eTeam Team{};
    bool UseDesignatedHitter = false;
    int BatterIndex = 0;
    int PitcherId = 0;  // the starter
    bool PitcherFacedOneBatter = false;
    eHandedness PitcherHandedness = eHandedness::Left;
    eUniform Uniform = eUniform::None;
    std::shared_ptr<ScoreData> TeamScoreData;
    std::shared_ptr<TeamPlayerStats> PlayerStats;
    std::shared_ptr<TeamPlayerInjuries> TeamInjuries;
    std::array<ZarvoTeam::LineupEntry, kBatterCount> BattingLineup;     // by batting index
    std::array<std::vector<UsedBatterInfo>, kBatterCount> UsedBatters;  // by slot
    std::vector<UsedPitcherInfo> UsedPitchers;
    std::vector<int> Bench;
    std::vector<int> Bullpen;

private:
    void CopyDataFrom(const GameInProgressTeamData& other, const TeamPlayerStats* earlierStats);
};

/// The snapshot of an unfinished match, from which it can be continued.
class GameInProgress : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.GameInProgress";

    using TeamData = GameInProgressTeamData;
    using PitcherResultData = GameInProgressPitcherResultData;
    using ScoreData = TeamData::ScoreData;
    using UsedBatterInfo = TeamData::UsedBatterInfo;
    using UsedPitcherInfo = TeamData::UsedPitcherInfo;

    struct RunnerOnBase : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+RunnerOnBase";

        RunnerOnBase(int runnerId, eBaseType onBase, int pitcherId)
            : RunnerId(runnerId), Base(onBase), IdOfResponsiblePitcher(pitcherId) {}
        explicit RunnerOnBase(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;

        int RunnerId;
        eBaseType Base;
        int IdOfResponsiblePitcher;
    };

    struct InningData : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+InningData";

        InningData() = default;
        explicit InningData(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;
        void Clear() { *this = {}; }

        int Outs = 0;
        int CurrentInning = 0;
        eInningSide CurrentInningSide = eInningSide::None;
        std::vector<RunnerOnBase> RunnersOnBase;
    };

    struct AtBatData : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.GameInProgress+AtBatData";

        AtBatData() = default;
        explicit AtBatData(IBufferDeserializer& deserializer);
        void SerializeToBuffer(IBufferSerializer& serializer) const override;
        void Clear() { *this = {}; }

        int AtBatStrikes = 0;
        int AtBatBalls = 0;
        int AtBatPitchCount = 0;
    };

    GameInProgress() = default;
    explicit GameInProgress(IBufferDeserializer& deserializer);
    void SerializeToBuffer(IBufferSerializer& serializer) const override;

    /// Whether the match may be continued.
    bool IsDataValid() const { return _isDataValid; }
    void SetIsDataValid(bool value) { _isDataValid = value; }
    bool IsGameOver() const { return _isGameOver; }
    void SetIsGameOver(bool value) { _isGameOver = value; }

    TeamData& GetTeamInfo(TeamSide side) { return side == TeamSide::Home ? HomeTeamInfo : AwayTeamInfo; }
    const TeamData& GetTeamInfo(TeamSide side) const { return side == TeamSide::Home ? HomeTeamInfo : AwayTeamInfo; }

    /// Leaves the flags as they are.
    void Clear();
    void CopyDataFrom(const GameInProgress& other);
    /// The same copy, made over a record that was itself last made by one and is changed in no other way.
    void RecopyDataFrom(const GameInProgress& other);

    /// The score and the inning in one line.
    std::string GetGameInfoString() const;
    static std::string GetInningSuffix(int inning);
    /// The number of outs with the word that the language gives that number.
    static std::string GetOutsText(int outs);

    TeamData HomeTeamInfo;
    TeamData AwayTeamInfo;
    InningData InningInfo;
    AtBatData AtBatInfo;
    PitcherResultData ResultInfo;
    float GameDuration = 0.0f;
    /// The club whose park the match is played in; None for the home club's own, and in files saved before the park
    /// was kept.
    eTeam Stadium = eTeam::None;
    /// Whether the match is played by day; none in files saved before it was kept, where a continued match is played
    /// as the options stand.
    std::optional<bool> IsDayGame;
    bool FeelTheSquezeAchievementViable = false;  // neither saved nor copied

private:
    /// All but the clubs.
    void CopyMatchFrom(const GameInProgress& other);

    bool _isDataValid = false;
    bool _isGameOver = false;
};

}  // namespace game
