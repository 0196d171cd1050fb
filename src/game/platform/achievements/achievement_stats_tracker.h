#pragma once

#include <memory>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/season/records/postseason_levels.h"

namespace game {

class Postseason;
class Runner;
class User;

ENGINE_ENUM(AchievementTitle, RunsBattedInProdigy, DivisionChamps, PennantPower, BringItHome, HomeRunKing, HitsKing,
            StrikeoutKing, PatienceAtThePlate, RivalRundown, OtherSideOfTheFence, JobWellDone, BackInAction, FlySwatter,
            ForceTheIssue, WeHaveContact, DoubleThreat, FavoriteTeamSet, BeatTheField, LegItOut);

/// Unlocks achievements on a platform. It must accept a title that is unlocked already, and a null user.
class IAchievementSender {
public:
    virtual ~IAchievementSender() = default;
    virtual void PushAchievement(AchievementTitle title, const User* user) = 0;
};

class AchievementSenderNoOp : public IAchievementSender {
public:
    void PushAchievement(AchievementTitle /*title*/, const User* /*user*/) override {}
};

class ConsoleAAchievementSender : public AchievementSenderNoOp {
public:
    /// -1 for what is no title.
    static int AchievementTitleToTrophyId(AchievementTitle title);
};

class ConsoleBAchievementSender : public AchievementSenderNoOp {
public:
    static int GetAchievementId(AchievementTitle title);
};

/// Ties the rules of the achievements to one match. Its static operations are how the rest of the game reports to
/// them, with or without a match.
class AchievementStatsTracker : public engine::Trackable {
public:
    /// Needs the match object.
    AchievementStatsTracker();

    static void SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender);
    static void Push(AchievementTitle title, const User* user);

    /// The user has played a series to its end, and won it.
    static void PostSeasonGameWon(ePostseasonLevel level);
    static void OnFranchisePlayerRetire(bool isOfUsersTeam);

    // No achievement depends on these.
    static void TutorialFinished(const User* /*user*/, bool /*delay*/) {}
    static void CompletedTrade(const User* /*user*/) {}
    static void ResetAllSeasonSpecificAchievements() {}
    static void ResetGameplayAchievements() {}
    static void ResetWinStreaks() {}
    static void SeasonOver(const Postseason& /*postseason*/) {}
    static void OnDoublePlay(const Runner& /*runner*/) {}
    static void OnFavoriteTeamSet() {}

private:
    /// The rules' handlers, for as long as it ties them to the match.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
