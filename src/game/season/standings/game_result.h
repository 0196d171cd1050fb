#pragma once

#include "game/match/scoring/records/team_side.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

/// Anything that says who won a game.
class IGameResult {
public:
    virtual ~IGameResult() = default;
    virtual TeamSide WinningSide() const = 0;
};

/// The final score of one game.
class LWGameScore : public IGameResult, public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.LWGameScore";

    LWGameScore() = default;
    LWGameScore(int homeTeamRuns, int awayTeamRuns, bool wasSimmed)
        : _homeTeamRuns(homeTeamRuns), _awayTeamRuns(awayTeamRuns), _wasSimmed(wasSimmed) {}
    explicit LWGameScore(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// A tie counts for the visitors.
    TeamSide WinningSide() const override { return _homeTeamRuns > _awayTeamRuns ? TeamSide::Home : TeamSide::Away; }
    int GetTeamRuns(TeamSide side) const;
    bool WasGameSimmed() const { return _wasSimmed; }

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    int _homeTeamRuns = 0;
    int _awayTeamRuns = 0;
    bool _wasSimmed = false;
};

/// The result of one game of a series.
class GameResult : public IGameResult, public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.GameResult";

    GameResult() = default;
    GameResult(bool homeTeamWon, int homeTeamScore, int awayTeamScore, bool wasSimmed)
        : _homeTeamWon(homeTeamWon),
          _homeTeamScore(homeTeamScore),
          _awayTeamScore(awayTeamScore),
          _wasSimmed(wasSimmed) {}
    explicit GameResult(const LWGameScore& score);
    explicit GameResult(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    TeamSide WinningSide() const override { return _homeTeamWon ? TeamSide::Home : TeamSide::Away; }
    int HomeTeamScore() const { return _homeTeamScore; }
    int AwayTeamScore() const { return _awayTeamScore; }
    bool WasGameSimmed() const { return _wasSimmed; }

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    bool _homeTeamWon = true;
    int _homeTeamScore = 0;
    int _awayTeamScore = 0;
    bool _wasSimmed = false;
};

}  // namespace game
