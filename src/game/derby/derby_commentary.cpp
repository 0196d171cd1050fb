/*
 * Turns derby events into spoken commentary. The commentator's constructor subscribes to the
 * derby's events; a hit result goes straight to the hit-commentary object, which classifies the
 * ball by landing angle, distance and wall clearance and picks a first and a second line. A
 * routine run by the derby game then speaks the pair, timed to the ball's flight. The current
 * voice and a single queued string are shared between that routine and the one-minute call, so
 * that the two do not talk over each other. Streak and bonus counters last until a game start,
 * turn start or matchup screen resets them.
 */
#include "game/derby/derby_commentary.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/core/log.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_vozazezi.h"

namespace game {

// CommentatorVolume is not listed because Init derives it from hitReactionVolume.
ENGINE_TYPE(DerbyCommentatorConstants, engine::Asset) {
    ENGINE_FIELD(globalVolume);
    ENGINE_FIELD(hitReactionVolume);
    ENGINE_FIELD(NoDoubterCommentaryDelay);
    ENGINE_FIELD(HomeRunLeadUpCommentaryDelay);
    ENGINE_FIELD(HomeRunCommentaryDelay);
    ENGINE_FIELD(semiFinalsIntroDelay);
    ENGINE_FIELD(finalsIntroDelay);
    ENGINE_FIELD(offTheTipRatioThreshold);
    ENGINE_FIELD(offTheHandleRatioThreshold);
    ENGINE_FIELD(hitCommentaryTags);
    ENGINE_FIELD(otherCommentaryTags);
}

namespace {

/// The lead-up call down the line has a clip of its own for a ball hooked towards first base.
constexpr size_t kFirstBaseLineClip = 10;

// An empty id gives a null voice, which IsSpeaking counts as silence, so callers may pass on the
// result of a failed lookup unchecked.
engine::Ref<engine::Voice> SpeakLine(const std::string& id, float volume) {
    if (id.empty()) {
        return {};
    }
    return engine::Global<engine::Audio>().Play(id, volume);
}

bool IsSpeaking(const engine::Ref<engine::Voice>& voice) {
    return voice != nullptr && voice->IsPlaying();
}

/// Counts of home runs are level when both are unset or both hold the same number.
bool LevelCounts(const std::optional<int>& a, const std::optional<int>& b) {
    // An unset count and a count of 0 are not level.
    return a == b;
}

// An unset count is not zero here, which matters to NowWinning: only a count that is really 0
// rules out the lead.
bool IsSetZero(const std::optional<int>& count) {
    return count.has_value() && *count == 0;
}

/// The manager's routines end with the derby.
void RunOnDerby(engine::Routine routine) {
    // With no derby there is nothing to run the routine, so it is dropped and its line is not
    // spoken.
    if (DerbyGame::IsValid()) {
        DerbyGame::Instance()->StartRoutine(std::move(routine));
    }
}

}  // namespace

int detail::DerbyLineIndex(int count) {
    // Raising the bound to 1 keeps the range from being empty: a count of 0 gives index 0. Callers
    // must therefore check that the list has entries before they index it.
    return engine::CosmeticRandom().Range(0, std::max(count, 1));
}

// ---- constants ------------------------------------------------------------------------------------------------------

std::shared_ptr<DerbyCommentatorConstants> DerbyCommentatorConstants::Shipped() {
    try {
        return engine::LoadAsset<DerbyCommentatorConstants>(kResourcePath);
    } catch (const std::exception&) {
        engine::LogCurrentException(typeid(DerbyCommentatorConstants), "Shipped");
        // The fallback has empty line lists, so lookups return empty strings and the derby goes on
        // without commentary.
        return std::make_shared<DerbyCommentatorConstants>();
    }
}

void DerbyCommentatorConstants::Init() {
    // Only HitReaction gets an entry; a type added to the enum stays at volume 0 until it is added
    // here.
    CommentatorVolume = {{DerbyCommentatorType::HitReaction, hitReactionVolume}};
}

// The map is filled on the first call and kept, so a later change to hitReactionVolume has no
// effect, while globalVolume is read on each call. With 0.8 for hit reactions and 0.5 globally the
// result is 0.4.
float DerbyCommentatorConstants::GetVolumeForCommentatorType(DerbyCommentatorType type) {
    if (CommentatorVolume.empty()) {
        Init();
    }
    const auto found = CommentatorVolume.find(type);
    return found == CommentatorVolume.end() ? 0.0f : found->second * globalVolume;
}

// ---- the rules of a hit ---------------------------------------------------------------------------------------------

DerbyHitResultCommentary::DerbyHitResultCommentary(std::shared_ptr<DerbyCommentatorConstants> constants,
                                                   std::vector<HitCommentaryProperty> hitCommentarySounds)
    : _constants(std::move(constants)), _hitCommentarySounds(std::move(hitCommentarySounds)) {}

const DerbyConstants& DerbyHitResultCommentary::Constants() const {
    // The instance is used unchecked, so the rules that call this need a live derby;
    // DerbyHitResult tests for one first.
    return DerbyGame::Instance()->derbyConstants();
}

// The voice and the queued line are left alone, so a line being spoken is not cut off by a new
// turn.
void DerbyHitResultCommentary::Reset() {
    timeBonusReceived = 0;
    talkedAboutBonus = false;
    currentHRStreak = 0;
}

float DerbyHitResultCommentary::LandingAngle(const DerbyHitInfoData& hit) {
    const auto& path = hit.VozazeziTrajectory();
    if (path == nullptr) {
        return 0.0f;
    }
    const engine::Vec3 bounce = path->GetPosition(path->FirstBounceTime());
    // Centre field lies along x = z, so a bounce at (70, 0, 70) gives 0 degrees and one on either
    // axis gives 45. The angle has no sign: left and right of centre look the same, and
    // GetRandomCommentarySound has to compare x with z to tell them apart.
    return engine::Angle(engine::Normalized(bounce), engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f)));
}

float DerbyHitResultCommentary::DistanceFromWall(const DerbyHitInfoData& hit) {
    if (hit.vozazeziObject == nullptr) {
        // A large distance makes a hit without a ball fail the "close to the wall" test in
        // IsPossibleHomeRun.
        return 999.0f;
    }
    const auto* ball = hit.vozazeziObject->GetComponent<DerbyVozazezi>();
    return ball != nullptr ? ball->distanceFromWall : 999.0f;
}

bool DerbyHitResultCommentary::IsHomeRun(const DerbyHitInfoData& hit) {
    return hit.hitResult == HitResult::HomeRun;
}

bool DerbyHitResultCommentary::IsPossibleHomeRun(const DerbyHitInfoData& hitResult, float distForPossible) {
    if (IsHomeRun(hitResult)) {
        return true;
    }
    // A ball that is not a home run must pass both tests: inside the foul angle and near enough to
    // the wall.
    return LandingAngle(hitResult) < DerbyGame::Instance()->derbyConstants().noCutFoulAngle &&
           DistanceFromWall(hitResult) < distForPossible;
}

// The distance to beat depends on the type of hit; types other than line drives, fly balls and
// pop-ups never qualify. The hit result itself is not consulted.
bool DerbyHitResultCommentary::IsNoDoubter(const DerbyHitInfoData& hit) const {
    const DerbyConstants& constants = Constants();
    float threshold = 0.0f;
    if (hit.hitType == eHitType::LineDrive) {
        threshold = constants.HomeRunNoDoubterDistanceLineDrive;
    } else if (hit.hitType == eHitType::FlyBall || hit.hitType == eHitType::PopUp) {
        threshold = constants.HomeRunNoDoubterDistanceFlyBall;
    } else {
        return false;
    }
    return LandingAngle(hit) < constants.NoDoubterAngleMax && hit.distance > threshold;
}

bool DerbyHitResultCommentary::HitIsDownTheLine(const DerbyHitInfoData& hit) const {
    const DerbyConstants& constants = Constants();
    const float angle = LandingAngle(hit);
    // The band is open at both ends: wider than a no-doubter may be, yet inside the smaller of the
    // two foul angles. With limits of 30, 42 and 45, an angle of 38 is down the line, while 30 and
    // 42 are not.
    return angle < constants.maybeFoulAngle && angle < constants.noCutFoulAngle && angle > constants.NoDoubterAngleMax;
}

bool DerbyHitResultCommentary::CheckBonus(const DerbyHitInfoData& hit) {
    if (hit.distance > Constants().BonusTimeHRDistance && IsHomeRun(hit)) {
        // The comparison sees the count before the increment: the first long home run compares 0
        // and gives false, the second compares 1 and gives true, and later ones give false again.
        return timeBonusReceived++ == 1;
    }
    return false;
}

bool DerbyHitResultCommentary::NowWinning() const {
    const auto& settings = DerbyGame::Instance()->settings();
    if (settings == nullptr) {
        return false;
    }
    const auto results = settings->GetCurrentMatchResults();
    const auto current = settings->GetCurrentTurnParticipant();
    // Both contestants' results are needed for a comparison, so the indexing below relies on this
    // check.
    if (results.size() < 2 || current == nullptr) {
        return false;
    }
    const auto& a = results[0];
    const auto& b = results[1];
    const eDerbyPlayerType p = current->playerType;
    // Level counts mean the lead because the hit being judged is not counted yet: at 5 to 5 a home
    // run makes it 6 to 5. At 0 to 0 the answer is false, so the opening home run is not announced
    // as taking the lead.
    if (a.team != nullptr && a.team->playerType == p && !IsSetZero(b.numberOfHRs) &&
        LevelCounts(a.numberOfHRs, b.numberOfHRs)) {
        return true;
    }
    if (b.team != nullptr && b.team->playerType == p) {
        return !IsSetZero(a.numberOfHRs) && LevelCounts(a.numberOfHRs, b.numberOfHRs);
    }
    return false;
}

HitCommentaryType DerbyHitResultCommentary::GetTypeForStreak(int streak) {
    using enum HitCommentaryType;
    switch (streak) {
        case 1:
            return HomeRun;
        case 2:
            return Streak2;
        case 3:
            return Streak3;
        case 4:
            return Streak4;
        case 5:
            return Streak5;
        case 6:
            return Streak6;
        case 7:
            return Streak7;
        default:
            // A streak of 8 or more shares one type; 0 or less has no call.
            return streak >= 8 ? StreakLong : None;
    }
}

void DerbyHitResultCommentary::DerbyHitResult(const DerbyHitInfoData& hit) {
    using enum HitCommentaryType;
    if (!DerbyGame::IsValid()) {
        return;
    }
    const auto game = DerbyGame::Instance();
    const DerbyBatter* batter = nullptr;
    if (game->currentTeam[0] != nullptr) {
        batter = game->currentTeam[0]->GetComponent<DerbyBatter>();
    }
    // Without a trajectory there is no landing point to judge, so this return also protects the
    // path dereference further down.
    if (hit.VozazeziTrajectory() == nullptr || hit.hitResult == HitResult::Strike) {
        // A pitch that was taken keeps the streak.
        if (batter != nullptr && batter->didSwing) {
            currentHRStreak = 0;
        }
        return;
    }
    if (hit.hitResult == HitResult::None || hit.hitResult == HitResult::Hit) {
        currentHRStreak = 0;
    }
    // CheckBonus stands on the left of the && so that it counts a long home run even after the
    // bonus has been mentioned.
    const bool bonus = CheckBonus(hit) && !talkedAboutBonus;
    if (bonus) {
        talkedAboutBonus = true;
    }
    // Only a home run can put a batter in front; the counts do not yet hold this hit.
    const auto takesTheLead = [&] { return IsHomeRun(hit) && NowWinning(); };
    const VozazeziTrajectory& path = *hit.VozazeziTrajectory();
    HitCommentaryType first = None;
    HitCommentaryType second = None;
    float waitTime = 0.0f;
    if (IsNoDoubter(hit)) {
        first = HomeRunNoDoubter;
        const float u = static_cast<float>(engine::CosmeticRandom().NextDouble());
        // Bonus comes before the lead, and the lead before the plain call. With neither, the
        // home-run call follows about half the time and otherwise the first line stands alone.
        second = bonus ? BonusTime : takesTheLead() ? TakesTheLead : u < 0.5f ? HomeRun : None;
        // The second line waits for the ball to land: a flight starting at 1.0 and bouncing at 5.5
        // gives 4.5 seconds.
        waitTime = path.FirstBounceTime() - path.StartTime();
    } else if (IsPossibleHomeRun(hit, Constants().AnnouncerPossibleHomeRunDistance)) {
        const bool line = HitIsDownTheLine(hit);
        first = line ? HomeRunLeadUpLine : HomeRunLeadUp;
        HitCommentaryType call = HomeRunFail;
        if (IsHomeRun(hit)) {
            // The streak advances before the second line is chosen, so it still counts when a
            // bonus or lead line replaces the streak call. From 2, this hit makes 3 and selects
            // Streak3.
            call = GetTypeForStreak(++currentHRStreak);
        } else {
            currentHRStreak = 0;
        }
        if (bonus) {
            second = BonusTime;
        } else if (takesTheLead()) {
            second = TakesTheLead;
        } else if (IsHomeRun(hit)) {
            second = call;
        } else if (line) {
            second = hit.FoulTrigger != eFoulTrigger::None ? HomeRunFailLineFoul : HomeRunFailLineFair;
        } else {
            second = HomeRunFail;
        }
        // The outcome is known at the fence or at the bounce, whichever comes first. With a start
        // of 0.5, a fence time of 4.2 and a bounce at 5.0 the wait is 3.7 seconds.
        waitTime = std::min(path.FirstBounceTime(), path.FirstFenceTime()) - path.StartTime();
    } else {
        // About six in ten of the remaining hits pass without comment, and so do those met between
        // the two bat thresholds.
        if (engine::CosmeticRandom().NextDouble() >= 0.4) {
            return;
        }
        if (hit.contactPoint > _constants->offTheTipRatioThreshold) {
            first = OffTheTip;
        } else if (hit.contactPoint < _constants->offTheHandleRatioThreshold) {
            first = OffTheHandle;
        } else {
            return;
        }
    }
    // The routine takes the hit by value, because it runs on after this handler and its reference
    // are gone.
    game->StartRoutine(PlayOneThanTheOther(hit, first, second, waitTime));
}

engine::Routine DerbyHitResultCommentary::PlayOneThanTheOther(DerbyHitInfoData hitResult, HitCommentaryType first,
                                                              HitCommentaryType second, float waitTime) {
    using enum HitCommentaryType;
    // The object can go away while the routine is suspended, so self is tested after each wait
    // before a member is touched. A new co_await needs the same test.
    const engine::Ref<DerbyHitResultCommentary> self = this;
    co_await engine::While([self] { return self != nullptr && IsSpeaking(self->currentAudioObject); });
    if (self == nullptr) {
        co_return;
    }
    currentAudioObject = nullptr;
    // These pauses all come before the first line and add up: a no-doubter followed by the
    // home-run call waits 0.2 + 0.2 = 0.4 seconds with the default delays.
    if (first == HomeRunNoDoubter) {
        co_await engine::Seconds(_constants->NoDoubterCommentaryDelay);
        if (self == nullptr) {
            co_return;
        }
    }
    if (second == HomeRun) {
        co_await engine::Seconds(_constants->HomeRunCommentaryDelay);
        if (self == nullptr) {
            co_return;
        }
    }
    if (first == HomeRunLeadUpLine) {
        co_await engine::Seconds(_constants->HomeRunLeadUpCommentaryDelay);
        if (self == nullptr) {
            co_return;
        }
    }
    const std::string firstLine = GetRandomCommentarySound(first, hitResult);
    const std::string secondLine = GetRandomCommentarySound(second, hitResult);
    const float volume = _constants->GetVolumeForCommentatorType(DerbyCommentatorType::HitReaction);
    if (first != None) {
        currentAudioObject = SpeakLine(firstLine, volume);
        if (currentAudioObject != nullptr && currentAudioObject->Clip() != nullptr) {
            // The wait is stretched to the clip's length so that the second line does not start
            // over the first: a flight of 3.0 seconds with a clip of 4.2 waits 4.2. Without a
            // voice or clip the flight time stands.
            waitTime = std::max(waitTime, currentAudioObject->Clip()->Seconds());
        }
    }
    co_await engine::Seconds(waitTime);
    if (self == nullptr) {
        co_return;
    }
    if (second != None) {
        currentAudioObject = SpeakLine(secondLine, volume);
    }
    const bool queued = !queuedAudio.empty();
    co_await engine::While([self] { return self != nullptr && IsSpeaking(self->currentAudioObject); });
    if (self == nullptr) {
        co_return;
    }
    if (queued && !queuedAudio.empty()) {
        currentAudioObject = SpeakLine(queuedAudio, volume);
        queuedAudio.clear();
    } else {
        currentAudioObject = nullptr;
        queuedAudio.clear();
    }
}

std::string DerbyHitResultCommentary::GetRandomCommentarySound(HitCommentaryType first,
                                                               const DerbyHitInfoData& hitResult) {
    if (first == HitCommentaryType::None) {
        return {};
    }
    // The landing angle cannot tell the two foul lines apart, so the velocity decides: more x than
    // z means the first-base side. The special clip is then used about half the time.
    if (first == HitCommentaryType::HomeRunLeadUpLine && hitResult.hitVelocity.x > hitResult.hitVelocity.z) {
        for (const HitCommentaryProperty& entry : _hitCommentarySounds) {
            if (entry.commentaryType == first && engine::CosmeticRandom().NextDouble() < 0.5) {
                // A list too short for the clip of the first-base line takes the ordinary draw below.
                if (entry.audioClips.size() > kFirstBaseLineClip) {
                    return entry.audioClips[kFirstBaseLineClip];
                }
                break;
            }
        }
    }
    for (const HitCommentaryProperty& entry : _hitCommentarySounds) {
        // Entries with no clips are passed over, so a later entry of the same type can still
        // supply the line.
        if (entry.commentaryType == first && !entry.audioClips.empty()) {
            const int count = static_cast<int>(entry.audioClips.size());
            return entry.audioClips[static_cast<size_t>(detail::DerbyLineIndex(count))];
        }
    }
    framework::Log::Error("Could not find string audio for type: {0}", first);
    return {};
}

// Unlike GetRandomCommentarySound, a missing line gives an empty string without logging an error.
std::string DerbyHitResultCommentary::GetOneMinuteLeftSound() const {
    for (const CommentaryProperty& entry : _constants->otherCommentaryTags) {
        if (entry.commentaryType == CommentaryType::OneMinuteLeft && !entry.audioStrings.empty()) {
            const int count = static_cast<int>(entry.audioStrings.size());
            return entry.audioStrings[static_cast<size_t>(detail::DerbyLineIndex(count))];
        }
    }
    return {};
}

std::string DerbyHitResultCommentary::GetHalfTimeAudioSound() const {
    for (const CommentaryProperty& entry : _constants->otherCommentaryTags) {
        if (entry.commentaryType == CommentaryType::HalfTimeLeft && !entry.audioStrings.empty()) {
            const int count = static_cast<int>(entry.audioStrings.size());
            return entry.audioStrings[static_cast<size_t>(detail::DerbyLineIndex(count))];
        }
    }
    return {};
}

// A line in progress is not interrupted. The call goes into the one-string queue, replacing what
// was there, and PlayOneThanTheOther deals with it once its second line has ended.
void DerbyHitResultCommentary::WaitAndSayOneMinuteLeft() {
    const std::string line = GetOneMinuteLeftSound();
    if (IsSpeaking(currentAudioObject)) {
        queuedAudio = line;
        return;
    }
    queuedAudio.clear();
    currentAudioObject = SpeakLine(line, 1.0f);
}

// ---- the commentator ------------------------------------------------------------------------------------------------

DerbyCommentator::DerbyCommentator(std::shared_ptr<DerbyData>) {
    if (DerbyGame::IsValid()) {
        _commentatorConstants = DerbyGame::Instance()->commentatorConstants;
    }
    // The asset must be settled before the next statement, which dereferences it and copies its
    // hit lines into the hit commentary.
    if (_commentatorConstants == nullptr) {
        _commentatorConstants = DerbyCommentatorConstants::Shipped();
    }
    _hitCommentary =
        std::make_unique<DerbyHitResultCommentary>(_commentatorConstants, _commentatorConstants->hitCommentaryTags);
    DerbyEvents& events = DerbyGame::Events();
    events.DerbyGameStart.Add(this, &DerbyCommentator::GameStart);
    events.DerbyTurnStart.Add(this, &DerbyCommentator::TurnStart);
    // Hit results go to the owned object directly, not through the commentator.
    events.DerbyHitResult.Add(_hitCommentary.get(), &DerbyHitResultCommentary::DerbyHitResult);
    events.DerbyPreStartMatchupScreen.Add(this, &DerbyCommentator::OnMatchupScreen);
    events.onPause.Add(this, &DerbyCommentator::onPause);
    events.DerbyHalfWayPoint.Add(this, &DerbyCommentator::HalfTime);
    events.DerbyOneMinuteLeft.Add(this, &DerbyCommentator::DerbyOneMinuteLeft);
    events.DerbyContextStart.Add(this, &DerbyCommentator::DerbyContextStart);
    events.DerbyExit.Add(this, &DerbyCommentator::DerbyExit);
}

void DerbyCommentator::GameStart() {
    _hitCommentary->Reset();
}

void DerbyCommentator::TurnStart(engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>) {
    // Streak and bonus state belong to one batter's turn and must not carry over to the next.
    _hitCommentary->Reset();
}

void DerbyCommentator::DerbyOneMinuteLeft() {
    _hitCommentary->WaitAndSayOneMinuteLeft();
}

void DerbyCommentator::OnMatchupScreen() {
    _hitCommentary->Reset();
    if (!DerbyGame::IsValid() || DerbyGame::Instance()->settings() == nullptr) {
        return;
    }
    const DerbyData& settings = *DerbyGame::Instance()->settings();
    const int round = settings.currentRoundNum;
    const int rounds = settings.numRoundsTotal;
    // Round 1 of 3 is the semi-final; round 1 of 2 and round 2 of 3 are the final. Other
    // combinations, such as round 1 of 1, get no intro.
    if (round == 1 && rounds == 3) {
        RunOnDerby(PlayClipAfterDelay(GetRandomCommentarySound(CommentaryType::SemiFinalsIntro),
                                      _commentatorConstants->semiFinalsIntroDelay));
    } else if ((round == 1 && rounds == 2) || (round == 2 && rounds == 3)) {
        RunOnDerby(PlayClipAfterDelay(GetRandomCommentarySound(CommentaryType::FinalsIntro),
                                      _commentatorConstants->finalsIntroDelay));
    }
}

std::string DerbyCommentator::GetRandomCommentarySound(CommentaryType audioType) const {
    if (audioType == CommentaryType::None) {
        return {};
    }
    for (const CommentaryProperty& entry : _commentatorConstants->otherCommentaryTags) {
        if (entry.commentaryType == audioType && !entry.audioStrings.empty()) {
            const int count = static_cast<int>(entry.audioStrings.size());
            return entry.audioStrings[static_cast<size_t>(detail::DerbyLineIndex(count))];
        }
    }
    framework::Log::Error("Could not find string audio for type: {0}", audioType);
    return {};
}

// Being static and holding its own copy of the string, the routine does not depend on the
// commentator staying alive. The voice is not kept, so hit lines do not wait for an intro to
// finish.
engine::Routine DerbyCommentator::PlayClipAfterDelay(std::string audio, float delay) {
    co_await engine::Seconds(delay);
    if (!audio.empty()) {
        engine::Global<engine::Audio>().Play(audio);
    }
}

}  // namespace game
