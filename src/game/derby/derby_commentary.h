#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "game/derby/derby_commentary_lines.h"

namespace engine {
class Voice;
}  // namespace engine

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyConstants;
class DerbyData;
class DerbyHitInfoData;
class DerbyPitcher;
struct DerbyTeamData;

ENGINE_ENUM(DerbyCommentatorType, HitReaction);

/// The derby commentator's delays, volumes and lines.
class DerbyCommentatorConstants : public engine::Asset {
    ENGINE_DESCRIBED(DerbyCommentatorConstants);

public:
    /// Where the shipped lines are.
    static constexpr std::string_view kResourcePath = "HomeRunDerby/DerbyCommentatorConstants.json";
    /// The shipped asset; a fresh one with the defaults when it cannot be read.
    static std::shared_ptr<DerbyCommentatorConstants> Shipped();

    /// Scales the volume of every commentator line.
    float globalVolume = 1.0f;
    /// The volume of the lines that react to a hit.
    float hitReactionVolume = 1.0f;
    /// The pause before the line on a no-doubter.
    float NoDoubterCommentaryDelay = 0.2f;
    /// The pause before the line that leads up to a home run.
    float HomeRunLeadUpCommentaryDelay = 0.2f;
    /// The pause before the home-run call.
    float HomeRunCommentaryDelay = 0.2f;
    /// The pause before the semi-finals are introduced.
    float semiFinalsIntroDelay = 0.2f;
    /// The pause before the final is introduced.
    float finalsIntroDelay = 0.2f;
    /// Where along the bat, from handle 0 to tip 1, contact beyond which is called off the tip.
    float offTheTipRatioThreshold = 0.9f;
    /// Contact nearer the handle than this is called off the handle.
    float offTheHandleRatioThreshold = 0.1f;
    std::vector<HitCommentaryProperty> hitCommentaryTags;
    std::vector<CommentaryProperty> otherCommentaryTags;

    /// 0 for a speaker it does not know.
    float GetVolumeForCommentatorType(DerbyCommentatorType type);

private:
    void Init();

    std::map<DerbyCommentatorType, float> CommentatorVolume;
};

/// Turns each pitch result of a person's turn into the commentator's pair of lines, and speaks them.
class DerbyHitResultCommentary : public engine::Trackable {
public:
    DerbyHitResultCommentary(std::shared_ptr<DerbyCommentatorConstants> constants,
                             std::vector<HitCommentaryProperty> hitCommentarySounds);

    void DerbyHitResult(const DerbyHitInfoData& hitResult);
    void WaitAndSayOneMinuteLeft();
    void WaitAndSayHalfTime() {}
    engine::Routine PlayOneThanTheOther(DerbyHitInfoData hitResult, HitCommentaryType first, HitCommentaryType second,
                                        float waitTime);
    std::string GetRandomCommentarySound(HitCommentaryType first, const DerbyHitInfoData& hitResult);
    std::string GetOneMinuteLeftSound() const;
    std::string GetHalfTimeAudioSound() const;
    void Reset();

    bool CheckBonus(const DerbyHitInfoData& hit);
    bool IsNoDoubter(const DerbyHitInfoData& hit) const;
    /// Whether the present turn's contestant draws level on home runs with his opponent.
    bool NowWinning() const;
    bool HitIsDownTheLine(const DerbyHitInfoData& hit) const;
    static bool IsHomeRun(const DerbyHitInfoData& hit);
    static HitCommentaryType GetTypeForStreak(int streak);
    /// A home run, or a fair ball that comes down within `distForPossible` feet of the wall.
    static bool IsPossibleHomeRun(const DerbyHitInfoData& hitResult, float distForPossible);
    /// Degrees between where the ball first comes down and straightaway centre field.
    static float LandingAngle(const DerbyHitInfoData& hit);
    /// Feet from the wall to where the ball first comes down; 999 without a ball.
    static float DistanceFromWall(const DerbyHitInfoData& hit);

    bool talkedAboutBonus = false;
    int currentHRStreak = 0;
    std::string queuedAudio;
    engine::Ref<engine::Voice> currentAudioObject;
    int timeBonusReceived = 0;

private:
    const DerbyConstants& Constants() const;

    std::shared_ptr<DerbyCommentatorConstants> _constants;
    std::vector<HitCommentaryProperty> _hitCommentarySounds;
};

/// The derby's commentator: he listens to the derby, says the round intros and reacts to the person's hits.
class DerbyCommentator : public engine::Trackable {
public:
    explicit DerbyCommentator(std::shared_ptr<DerbyData> settings);

    void GameStart();
    void TurnStart(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                   engine::Ref<DerbyCatcher> catcher);
    void OnMatchupScreen();
    void DerbyOneMinuteLeft();
    void HalfTime() {}
    void onPause(std::shared_ptr<DerbyTeamData> teamData, int controllerNumber) {}
    void DerbyContextStart(std::shared_ptr<DerbyData> settings) {}
    void DerbyExit() {}

    /// Empty, with an error, when the type has no lines.
    std::string GetRandomCommentarySound(CommentaryType audioType) const;
    static engine::Routine PlayClipAfterDelay(std::string audio, float delay);

    DerbyHitResultCommentary& hitCommentary() { return *_hitCommentary; }
    /// The derby manager's asset, or the shipped one where the manager has none.
    const DerbyCommentatorConstants& commentatorConstants() const { return *_commentatorConstants; }

private:
    std::shared_ptr<DerbyCommentatorConstants> _commentatorConstants;
    std::unique_ptr<DerbyHitResultCommentary> _hitCommentary;
};

namespace detail {
/// Draws an index into a list of `count` lines, every line included; 0 for an empty list.
int DerbyLineIndex(int count);
}  // namespace detail

}  // namespace game
