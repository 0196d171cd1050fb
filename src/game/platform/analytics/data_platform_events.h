/*
 * Gives callers a full set of typed telemetry calls whose bodies are empty, so a report has no
 * effect. Callers describe the player, and where needed the session and the round, in small
 * records passed by const reference along with the value. The calls keep no state, so they need no
 * set order.
 */
#pragma once

#include <string>

/// The telemetry that a console would receive. This platform takes none.
namespace game::DataPlatform::Events {

// Every call takes this first. Both ids start out empty, and no call here checks them.
struct Player {
    std::string userId;
    std::string playerSessionId;
};

// Needed by the session and round calls only; the statistics do without it.
struct PlaySession {
    std::string multiplayerCorrelationId;
    int gameplayModeId = 0;
    int difficultyLevelId = 0;
};

// Goes only with the two multiplayer round calls, next to the player and the session.
struct Round {
    std::string roundId;
    int sectionId = 0;
    int matchTypeId = 0;
};

// The function's name alone tells what the number counts, as the parameters are unnamed. Being
// inline lets several sources include these definitions without clashing at link time.
inline void SendWins(const Player&, int) {}
inline void SendLosses(const Player&, int) {}
inline void SendWinStreak(const Player&, int) {}
inline void SendRuns(const Player&, int) {}
inline void SendHits(const Player&, int) {}
inline void SendDoubles(const Player&, int) {}
inline void SendTriples(const Player&, int) {}
inline void SendHomeRuns(const Player&, int) {}
inline void SendWalks(const Player&, int) {}
inline void SendStolenBases(const Player&, int) {}
inline void SendCaughtStealing(const Player&, int) {}
inline void SendAtBats(const Player&, int) {}
inline void SendHitsAgainst(const Player&, int) {}
inline void SendWalksAgainst(const Player&, int) {}
inline void SendHitsByPitch(const Player&, int) {}
inline void SendSacFly(const Player&, int) {}
inline void SendStrikeouts(const Player&, int) {}
inline void SendOuts(const Player&, int) {}
inline void SendEarnedRuns(const Player&, int) {}
inline void SendInningsPitched(const Player&, int) {}
inline void SendFavTeam(const Player&, int) {}
inline void SendDerbyHomeRunsRedo(const Player&, int) {}
// Rates and distances are doubles; an int passed here is converted silently.
inline void SendWinPer(const Player&, double) {}
inline void SendBattingAvg(const Player&, double) {}
inline void SendSluggingPer(const Player&, double) {}
inline void SendEra(const Player&, double) {}
inline void SendWhip(const Player&, double) {}
inline void SendDerbyTotalHRDistance(const Player&, double) {}
inline void SendGameProgress(const Player&, float /*completionPercent*/) {}
inline void SendDerbyWins(const Player&, int /*wins*/, double /*totalDistance*/, int /*homeRuns*/) {}

inline void SendPlayerSessionStart(const Player&, const PlaySession&) {}
inline void SendPlayerSessionPause(const Player&, const PlaySession&) {}
inline void SendPlayerSessionResume(const Player&, const PlaySession&) {}
// Ending a session adds an exit status to the pair of records that the other session calls take.
inline void SendPlayerSessionEnd(const Player&, const PlaySession&, int /*exitStatusId*/) {}
inline void SendMultiplayerRoundStart(const Player&, const PlaySession&, const Round&) {}
inline void SendMultiplayerRoundEnd(const Player&, const PlaySession&, const Round&, float /*seconds*/,
                                    int /*exitStatusId*/) {}

}  // namespace game::DataPlatform::Events
