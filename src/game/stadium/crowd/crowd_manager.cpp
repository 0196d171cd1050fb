/*
 * Plays the fans' reactions to match events and moves their mood with the game. An event queues
 * one delayed reaction for each fan in crowdReactionEvents; Execute, run on the simulation's logic
 * event, plays those that are due and then sees to the mood. A play reset opens the gate
 * OnPlayResetNextFrame, which lets one mood change through, and SweepMood takes that change to the
 * fans one by one. reactingFans holds the fans whose react flag may still have to be cleared.
 */
#include "game/stadium/crowd/crowd_manager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/boot/records/global_data.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/derby/derby_crowd.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {
namespace {

constexpr int kReactKey = engine::AnimatorHash("react");
constexpr int kReactTypeKey = engine::AnimatorHash("reactType");
constexpr int kIsReactKey = engine::AnimatorHash("isReact");
constexpr int kReturnToIdleKey = engine::AnimatorHash("returnToIdle");
constexpr int kCrowdMoodKey = engine::AnimatorHash("crowdMood");
constexpr int kReactionTag = engine::AnimatorHash("Reaction");
constexpr int kReactionCount = 7;

// PlayReactAnimation gives each fan a delay from the same moment, while the routines wait it out
// fan after fan, so their time grows with the crowd.
float FanDelay() {
    return engine::CosmeticRandom().Range(0.1f, 2.0f);
}

}  // namespace

ENGINE_TYPE(CrowdManager, engine::Component) {
    ENGINE_FIELD(crowdAnimators);
    ENGINE_FIELD(defaultMinBaselineMood);
    ENGINE_FIELD(defaultMaxBaselineMode);
    ENGINE_FIELD(maxMood);
    ENGINE_FIELD(decrementMoodValue);
    ENGINE_FIELD(decrementMoodInterval);
    ENGINE_FIELD(debugReactEnabled);
}

bool IsCrowdDisabled() {
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDisableCrowd();
}

bool CrowdManager::CrowdReactionEvent::ReadyToExecute() const {
    return ReadyAt(engine::Time::Now());
}

void CrowdManager::OnCreate() {
    baselineMood = engine::CosmeticRandom().Range(defaultMinBaselineMood, defaultMaxBaselineMode);
    ballGameModel = BallGameModel::Instance();
    // Execute and the match's events are hooked up only if both the simulation and the match exist
    // by now; the derby's cheer is heard in either case.
    if (SimulationManager::IsValid() && ballGameModel) {
        _subscriptions.Add(SimulationManager::Instance()->OnLogic, this, &CrowdManager::Execute);
        SubscribeToMatch(*ballGameModel);
    }
    _subscriptions.Add(DerbyCrowdController::OnCrowdCheer(), this,
                       [this] { PlayReactAnimation(eCrowdReactions::HomeRun); });
    _subscriptions.Add(DerbyCrowdController::OnCrowdSit(), this, [] {});
}

void CrowdManager::SubscribeToMatch(BallGameModel& match) {
    _subscriptions.Add(match.OnOffenseEvent, this, [this](eOffenseEvent event, Runner*, int) {
        if (event == eOffenseEvent::HomeRun || event == eOffenseEvent::GrandSlam) {
            PlayReactAnimation(eCrowdReactions::HomeRun);
        }
    });
    _subscriptions.Add(match.OnRunnerTouchedBase, this, [this](Runner*, eBaseType base) {
        PlayReactAnimation(base == eBaseType::ke_HomePlate ? eCrowdReactions::RunScores : eCrowdReactions::BaseHit);
    });
    _subscriptions.Add(match.OnBallMissed, this, [this] { PlayReactAnimation(eCrowdReactions::Error); });
    _subscriptions.Add(match.OnRunToNextBase, this, [this](Runner*, bool, bool isSteal, bool) {
        if (isSteal) {
            PlayReactAnimation(eCrowdReactions::RunnerStartsStealBase);
        }
    });
    _subscriptions.Add(match.OnOut, this, [this](Runner*, eOutType, int) { OnOut(); });
    _subscriptions.Add(match.OnPlayReset, this, [this](bool, bool) { OnPlayReset(); });
}

void CrowdManager::OnStart() {
    const bool isDerby = GlobalData::IsValid() && GameSetup::Current().GameMode() == eGameMode::Derby;
    // Has to precede the draws below. The raised minimum is also the floor that Execute compares
    // avgMoodValue with.
    if (isDerby) {
        defaultMinBaselineMood = 5.0f;
        defaultMaxBaselineMode = 8.0f;
    }
    float total = 0.0f;
    for (engine::Animator* fan : crowdAnimators) {
        baselineMood = engine::CosmeticRandom().Range(defaultMinBaselineMood, defaultMaxBaselineMode);
        fan->SetFloat(kCrowdMoodKey, baselineMood);
        total += baselineMood;
    }
    // Draws of 5, 6 and 7 give 18 / 3 = 6; an empty crowd divides by 1 and gives 0.
    avgMoodValue = total / static_cast<float>(std::max(FanCount(), 1));
    if (debugReactEnabled || isDerby) {
        PlayRandomReactAnimation();
    }
}

void CrowdManager::OnUpdate() {
    if (DerbyGame::IsRunning()) {
        // The derby pauses by the time scale alone.
        SetFanSpeed(engine::Time::Scale() == 1.0f ? 1.0f : 0.0f);
        return;
    }
    if (!SimulationManager::IsValid()) {
        return;
    }
    const bool moves = !SimulationManager::Instance()->IsPaused() ||
                       (TimelineCutsceneManager::IsValid() && TimelineCutsceneManager::Instance()->IsPlaying());
    SetFanSpeed(moves ? 1.0f : 0.0f);
}

void CrowdManager::SetFanSpeed(float speed) {
    // Nothing else sets the fans' speeds, so the ones given last are what they have.
    if (std::exchange(_fanSpeed, speed) == speed) {
        return;
    }
    for (engine::Animator* fan : crowdAnimators) {
        fan->SetSpeed(speed);
    }
}

bool CrowdManager::IsFanActive(int fan) const {
    return crowdAnimators[fan]->GetNode().IsActiveInHierarchy();
}

void CrowdManager::PlayReactAnimation(eCrowdReactions reaction) {
    if (IsCrowdDisabled()) {
        return;
    }
    // Every fan gets a new reaction; one that a fan had yet to play is played first, if the fan is on.
    std::vector<CrowdReactionEvent> pending = std::exchange(crowdReactionEvents, {});
    // The old list and the new one both run in rising order of fan, so a single pass merges them.
    // If fan 2 still has a base hit waiting when a run scores, the base hit plays now and the run
    // is queued with a fresh delay. For a fan that is off, the old reaction is dropped.
    auto next = pending.begin();
    for (int fan = 0; fan < FanCount(); ++fan) {
        for (; next != pending.end() && next->crowdAnimatorIndex < fan; ++next) {
            crowdReactionEvents.push_back(*next);
        }
        if (next != pending.end() && next->crowdAnimatorIndex == fan) {
            if (IsFanActive(fan)) {
                ExecuteCrowdReactionEvent(*next);
            }
            ++next;
        }
        crowdReactionEvents.push_back({engine::Time::Now(), FanDelay(), fan, reaction, true});
    }
    crowdReactionEvents.insert(crowdReactionEvents.end(), next, pending.end());
    checkForReact = true;
}

void CrowdManager::ExecuteCrowdReactionEvent(const CrowdReactionEvent& event) {
    engine::Animator& fan = *crowdAnimators.at(event.crowdAnimatorIndex);
    // The type goes in before the trigger, so that the graph finds the right one when the trigger
    // fires.
    fan.SetInt(kReactTypeKey, engine::ToInt(event.crowdReaction));
    fan.SetTrigger(kReactKey);
    fan.SetBool(kIsReactKey, event.reactBool);
    // Keeps the list sorted and free of duplicates: with 2 and 5 in it, fan 3 goes between them
    // and fan 5 is not added again.
    const auto place = std::ranges::lower_bound(reactingFans, event.crowdAnimatorIndex);
    if (event.reactBool && (place == reactingFans.end() || *place != event.crowdAnimatorIndex)) {
        reactingFans.insert(place, event.crowdAnimatorIndex);
    }
}

void CrowdManager::Execute(float) {
    const float now = engine::Time::Now();
    // The predicate plays the event as it marks it for removal; erase_if applies it once to each
    // entry, so none plays twice. An event for a fan that is off waits until the fan is on or a
    // new reaction replaces it.
    std::erase_if(crowdReactionEvents, [this, now](const CrowdReactionEvent& event) {
        const bool plays = IsFanActive(event.crowdAnimatorIndex) && event.ReadyAt(now);
        if (plays) {
            ExecuteCrowdReactionEvent(event);
        }
        return plays;
    });
    // The interval restarts even when the mood is too low to change. A change made here uses up
    // the gate, and the situation's change below then waits for the next play reset.
    if (engine::Time::Now() > decrementMoodTimestamp + decrementMoodInterval) {
        decrementMoodTimestamp = engine::Time::Now();
        if (avgMoodValue > defaultMinBaselineMood) {
            ChangeMood(decrementMoodValue);
        }
    }
    if (!ballGameModel || !ballGameModel->Score() || (DerbyGame::IsValid() && DerbyGame::Instance()->settings())) {
        return;
    }
    // A situation worth 0 leaves the gate open, so a later tick can still use it.
    if (const float change = OnPlayResetNextFrame ? SituationMood() : 0.0f; change > 0.0f) {
        ChangeMood(change);
    }
    if (checkForReact) {
        CheckIfAnimatorIsInReact();
    }
}

/// Only the first rule that applies can pass the gate, so those that add to another never count.
float CrowdManager::SituationMood() const {
    constexpr float kByRunners[] = {0.0f, 1.0f, 1.5f, 2.0f};
    constexpr int kSecondInning = 1;
    constexpr int kEighthInning = 7;
    constexpr int kFirstExtraInning = 9;
    // Two runners give 1.5 in whatever inning. Innings count from 0, so with empty bases the
    // ninth, index 8, gives 2 and the tenth, index 9, gives 3, but a full count in either gives 1,
    // because it is tested earlier.
    if (const int runners = ballGameModel->RunnersOnBase(); runners >= 1 && runners <= 3) {
        return kByRunners[runners];
    }
    const std::shared_ptr<AtBat>& atBat = ballGameModel->CurrentAtBat();
    const int inning = ballGameModel->Inning();
    if ((atBat && atBat->Strikes() == 2 && atBat->Balls() == 3) || inning == kSecondInning) {
        return 1.0f;
    }
    if (inning >= kFirstExtraInning) {
        return 3.0f;
    }
    return inning >= kEighthInning ? 2.0f : 0.0f;
}

void CrowdManager::CheckIfAnimatorIsInReact() {
    // A fan that was never told to react, or has been seen out of it, has nothing to clear.
    std::erase_if(reactingFans, [this](int index) {
        if (index >= FanCount()) {
            return true;
        }
        // A fan that is off keeps its place, to be looked at again once it is on.
        if (!IsFanActive(index)) {
            return false;
        }
        engine::Animator& fan = *crowdAnimators[index];
        if (!fan.GetBool(kIsReactKey)) {
            return true;
        }
        // The flag stays up until the fan has fully arrived in a state tagged as a reaction.
        if (!fan.IsInTransition() && fan.CurrentState().tagHash == kReactionTag) {
            fan.SetBool(kIsReactKey, false);
            return true;
        }
        return false;
    });
    checkForReact = FanCount() > 0;
}

void CrowdManager::ChangeMood(float modifier) {
    // Closes the gate as it reads it, so one play reset lets through at most one change.
    if (std::exchange(OnPlayResetNextFrame, false)) {
        UpdateCrowdMood(modifier);
    }
}

void CrowdManager::UpdateCrowdMood(float modifier) {
    // The sweep goes on while the live fans are switched off.
    engine::StartRoutine(*this, SweepMood(modifier));
}

engine::Routine CrowdManager::SweepMood(float modifier) {
    co_await engine::NextFrame();
    float total = 0.0f;
    for (int fan = 0; fan < FanCount(); ++fan) {
        // The fans change one after another: 100 of them take between 10 and 200 seconds, and
        // avgMoodValue keeps its old value until the end.
        co_await engine::Seconds(FanDelay());
        float& mood = crowdAnimatorsMoodValues[fan];
        // For a fan that is off, the stored mood stands in for the animator's and moves on without
        // it.
        const float current = IsFanActive(fan) ? crowdAnimators[fan]->GetFloat(kCrowdMoodKey) : mood;
        // A modifier of 2 on a mood of 5 gives between 6.8 and 7.2, which is then held to the
        // range 0 to maxMood.
        const float jitter = engine::CosmeticRandom().Range(-0.1f * modifier, 0.1f * modifier);
        mood = engine::Clamp(current + modifier + jitter, 0.0f, maxMood);
        total += mood;
        if (IsFanActive(fan)) {
            crowdAnimators[fan]->SetFloat(kCrowdMoodKey, mood);
        }
    }
    avgMoodValue = total / static_cast<float>(std::max(FanCount(), 1));
}

void CrowdManager::OnOut() {
    // With three outs to a side the count runs 1, 2, 0, so 0 marks the third out.
    totalOuts = (totalOuts + 1) % BallGameModel::kOutPerInningSide;
    PlayReactAnimation(totalOuts == 0 ? eCrowdReactions::ThirdOutOfInning : eCrowdReactions::FirstOrSecondOutOfInning);
}

void CrowdManager::OnPlayReset() {
    OnPlayResetNextFrame = true;
    if (!IsCrowdDisabled()) {
        ResetAnimators();
    }
}

void CrowdManager::ResetAnimators() {
    for (int fan = 0; fan < FanCount(); ++fan) {
        ResetAnimator(fan);
    }
}

void CrowdManager::ResetAnimator(int fan) {
    if (!IsFanActive(fan)) {
        return;
    }
    // Drops a reaction that has been triggered but not yet taken up, which could otherwise still
    // play after the return to idle.
    crowdAnimators[fan]->ResetTrigger(kReactKey);
    if (baselineMood >= 1.0f) {
        crowdAnimators[fan]->SetTrigger(kReturnToIdleKey);
    }
}

void CrowdManager::ToggleCrowdSource(bool enabled) {
    for (int fan = 0; fan < FanCount(); ++fan) {
        // To save the moods, call this with false while the fans are still on: one that is off is
        // skipped.
        if (!IsFanActive(fan)) {
            continue;
        }
        if (!enabled) {
            crowdAnimatorsMoodValues[fan] = crowdAnimators[fan]->GetFloat(kCrowdMoodKey);
        } else if (crowdAnimatorsMoodValues.contains(fan)) {
            engine::StartRoutine(*this, ResetAnimatorLater(fan));
            ResetAnimator(fan);
            crowdAnimators[fan]->SetFloat(kCrowdMoodKey, crowdAnimatorsMoodValues[fan]);
        }
    }
}

engine::Routine CrowdManager::ResetAnimatorLater(int fan) {
    co_await engine::Seconds(engine::CosmeticRandom().Range(0.1f, 0.3f));
    ResetAnimator(fan);
}

void CrowdManager::PlayRandomReactAnimation() {
    engine::StartRoutine(*this, ReactAtRandom());
}

engine::Routine CrowdManager::ReactAtRandom() {
    co_await engine::NextFrame();
    for (int fan = 0; fan < FanCount(); ++fan) {
        co_await engine::Seconds(FanDelay());
        const auto reaction = static_cast<eCrowdReactions>(engine::CosmeticRandom().Range(0, kReactionCount));
        // Goes straight to the fan, past the queue, since the wait above has already spaced the
        // fans out.
        ExecuteCrowdReactionEvent({.crowdAnimatorIndex = fan, .crowdReaction = reaction, .reactBool = true});
    }
    checkForReact = true;
}

}  // namespace game
