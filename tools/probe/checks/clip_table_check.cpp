/*
 * Compares two sources that must agree: the table that says which clip answers a request, and the
 * animator that picks a state from the same values. The public methods build requests for catches,
 * throws, pitches and tags and pass them to Check, which looks up the clip, plays the request for
 * each hand and compares state, hand position, events and the way back. One figure is reused
 * throughout, so each run begins by restarting it in a known state.
 */
#include "engine/assets/assets.h"
#include "engine/core/time/clocks.h"
#include "game/animation/clips/animation_data.h"
#include "probe/content_check.h"
#include "probe/harness/bare_skeleton.h"

namespace probe {
namespace {

using game::AnimationData;
using game::ConditionsList;
using game::eAnimationGroups;
using game::eCatchHeight;
using game::eCatchRunSpeed;
using game::eCatchSide;
using game::eCatchType;
using game::ThrowCatchTagData;
using game::TransitionConditionsData;

// Metres that the hand may lie from where the table puts it at the clip's event time.
constexpr float kHandTolerance = 0.05f;
// Counted from the clip's event time, not from its start, because Check has already run that far
// when it begins to wait.
constexpr float kLongestActionSeconds = 4.0f;
constexpr const char* kRunningState = "Base Layer.LocomotionSS.Locomotion";

/// Puts requests to the clip table and to a real animator, for both hands, and compares the answers.
class ClipTableCheck {
public:
    // One table and one graph serve both hands; Check plays left-handers by setting Mirror on the
    // same figure.
    explicit ClipTableCheck(Findings& findings)
        : _findings(findings),
          _table(engine::LoadAsset<AnimationData>("animation/PlayerController_Defense_RH_DB.json")),
          _fielder(engine::LoadAsset<engine::AnimatorGraph>("animation/PlayerController_Defense_RH.json")) {}

    // For each running speed, tries the full grid of heights, sides and types, then the catches
    // that have inputs of their own: barehand, gliding under a fly ball, and at the wall.
    void CheckCatches() {
        for (const eCatchRunSpeed speed : {eCatchRunSpeed::Stand, eCatchRunSpeed::Jog, eCatchRunSpeed::Run}) {
            for (const eCatchSide side : {eCatchSide::Left, eCatchSide::Middle, eCatchSide::Right}) {
                for (int height = 0; height < engine::ToInt(eCatchHeight::Count); ++height) {
                    CheckCatchTypes(speed, static_cast<eCatchHeight>(height), side);
                }
            }
            // The four flags are told apart by position alone: barehand, force-out, comebacker and
            // glide, followed by the glide's angle in degrees. Swapping two of them would still
            // compile and ask for another catch.
            CheckCatch(
                {speed, eCatchHeight::Ground, eCatchSide::Middle, eCatchType::General, true, false, false, false, 0.0f},
                "isBarehand");
            // Gives 25 angles. Both -180 and 180 are asked, though they are the same direction,
            // since a range of angles can go wrong at either end.
            for (int degrees = -180; degrees <= 180; degrees += 15) {
                CheckCatch({speed, eCatchHeight::High, eCatchSide::Middle, eCatchType::FlyballGlide, false, false,
                            false, true, static_cast<float>(degrees)},
                           "isCatch");
            }
            for (int distance = 0; distance <= 4; ++distance) {
                for (const int side : {-1, 1}) {
                    // The fourth comma-separated choice after the type varies with distance: 0 at
                    // distances 0 and 3, and 1 at distances 1, 2 and 4.
                    CheckCatch({speed, eCatchHeight::Medium, eCatchSide::Middle, eCatchType::General,
                                distance % 3 == 0 ? 0 : 1, distance, side},
                               "isWallCatch");
                }
            }
        }
    }

    void CheckThrows() {
        for (int distance = 0; distance <= 3; ++distance) {
            for (const int angle : {0, 45, -45, 90, -90, 135, -135, 180, -180}) {
                for (int speed = 0; speed <= 2; ++speed) {
                    const ConditionsList request =
                        AnimationData::GetTransitionConditionsValues(speed, distance, angle, false, false);
                    // The table is not told the trigger, so both must bring the animator to the
                    // same clip.
                    for (const char* trigger : {"isThrow", "isThrowAnyState"}) {
                        Check(request, eAnimationGroups::Throw, trigger, kRunningState,
                              {"throwball", "switchhands_throw", "throw_end"});
                    }
                }
            }
        }
    }

    void CheckPitches() {
        for (int slot = 0; slot < 5; ++slot) {
            const ConditionsList fromStretch = {game::ConditionsInfo("isPitch"), {"pitchType", slot}};
            const std::vector<const char*> events = {"throwball", "switchhands_throw", "loadswing"};
            Check(fromStretch, eAnimationGroups::Throw, "isPitch", "Base Layer.Pitcher.PitcherIdle_Stretch", events,
                  "PostPitchIdle");
            // Each pass starts from a copy of the stretch request, so it holds one iWindup entry
            // and never both. The set position above is asked without any.
            for (const int windup : {0, 1}) {
                ConditionsList request = fromStretch;
                request.emplace_back("iWindup", windup);
                Check(request, eAnimationGroups::Throw, "isPitch", "Base Layer.Pitcher.PitcherIdle", events,
                      "PostPitchIdle");
            }
        }
    }

    void CheckTags() {
        for (const int height : {0, 1}) {
            for (int speed = 0; speed <= 2; ++speed) {
                Check({game::ConditionsInfo("isTag"), {"tagHeight", height}, {"iRunningSpeed", speed}},
                      eAnimationGroups::Tag, "isTag", kRunningState, {"tagpoint", "tagEnd"});
            }
            // The second half bypasses Check: it plays a standing catch up to its event time and
            // asks for a tag there. The tag must begin within 0.1 s, in the low state for height 0
            // and the other for height 1.
            _fielder.Restart("Base Layer.Catches.Catch_Medium_Middle_Stand");
            _fielder.Run(_table->GetAnimationData("Catch_Medium_Middle_Stand")->EventTime);
            Ask({{"tagHeight", height}}, "isTagInterrupt");
            _findings.Require(_fielder.RunUntilTag("Tagging", 0.1f) &&
                                  _fielder.NewestState().IsName(height == 0 ? "Base_TagLow" : "Base_Tag"),
                              "A standing catch does not lead straight to the tag at a base");
        }
    }

private:
    void CheckCatchTypes(eCatchRunSpeed speed, eCatchHeight height, eCatchSide side) {
        for (const eCatchType type : {eCatchType::General, eCatchType::Reaching, eCatchType::Diving,
                                      eCatchType::Jumping, eCatchType::Comebacker, eCatchType::Fake}) {
            // The comebacker flag has to agree with the type, so it is derived from it here.
            // Force-outs are asked separately below because they have a trigger of their own.
            CheckCatch({speed, height, side, type, false, false, type == eCatchType::Comebacker, false, 0.0f},
                       "isCatch");
        }
        CheckCatch({speed, height, side, eCatchType::ForceOut, false, true, false, false, 0.0f}, "isForceCatch");
    }

    void CheckCatch(const TransitionConditionsData& request, const char* trigger) {
        // CatchBall stands first because Check compares the first event with the table's time.
        Check(request.GetConditionsList(), eAnimationGroups::Catch, trigger, kRunningState,
              {"CatchBall", "PreCatchBall", "switchhands_throw"});
    }

    /// Sets the animator as gameplay does: the values of the request, and one trigger.
    void Ask(const ConditionsList& request, const char* trigger) {
        engine::Animator& animator = _fielder.Animator();
        for (const game::ConditionsInfo& entry : request) {
            // The glide flag is set as a bool whatever kind of value its entry carries, so this
            // test comes before those for floats and ints.
            if (entry.Name == "isFlyballGlideCatch") {
                animator.SetBool(entry.Name, true);
            } else if (entry.IsFloat) {
                // Entries that are neither float nor int are left out, and so is isForceCatch,
                // which reaches the animator as the trigger.
                animator.SetFloat(entry.Name, entry.FloatValue);
            } else if (entry.IsInt && entry.Name != "isForceCatch") {
                animator.SetInt(entry.Name, entry.IntValue);
            }
        }
        animator.SetTrigger(trigger);
    }

    /// The first of `events` is the one that the table times.
    void Check(const ConditionsList& request, eAnimationGroups group, const char* trigger, const std::string& from,
               const std::vector<const char*>& events, std::string_view endTag = "Running") {
        std::string text;
        for (const game::ConditionsInfo& entry : request) {
            text += "[" + entry.ToString() + "]";
        }
        // Without a clip there is no state, time or hand position to compare with, so the request
        // gives one finding and is not played for either hand.
        const ThrowCatchTagData* clip = AnimationData::GetAnimationData(_table->DataList(), request, group);
        if (clip == nullptr) {
            _findings.Add("No clip answers " + text);
            return;
        }
        for (const bool leftHanded : {false, true}) {
            const std::string label = fmt::format("{}{} for {}", clip->Id, leftHanded ? " (left-handed)" : "", text);
            _fielder.Restart(from);
            _fielder.Animator().SetBool("Mirror", leftHanded);
            Ask(request, trigger);
            _fielder.Run(clip->EventTime);
            // Animator states bear the ids of the table's clips, so renaming one side alone fails
            // here.
            _findings.Require(_fielder.NewestState().IsName(clip->Id), "The animator does not enter " + label);
            // The hand must be measured now, while the figure stands at the event time; the wait
            // that follows moves it on.
            CheckHand(*clip, leftHanded, label);

            _findings.Require(_fielder.RunUntilTag(endTag, kLongestActionSeconds),
                              "There is no way back from " + label);
            // A little extra time lets events that fire just after the end tag appears be recorded
            // before they are looked for.
            _fielder.Run(0.2f);
            for (const char* event : events) {
                _findings.Require(_fielder.FindEvent(event) != nullptr,
                                  fmt::format("{} is missing in {}", event, label));
            }
            const BareSkeleton::FiredEvent* timed = _fielder.FindEvent(events.front());
            // An event that never fired has been reported by the loop above, so it is not reported
            // again as late. Otherwise one frame of difference is allowed, plus a little for
            // rounding.
            _findings.Require(
                timed == nullptr || std::abs(timed->seconds - clip->EventTime) <= engine::kFrameSeconds + 1e-4f,
                "The event is out of time in " + label);
        }
    }

    void CheckHand(const ThrowCatchTagData& clip, bool leftHanded, const std::string& label) {
        const bool bareHand =
            clip.Group == eAnimationGroups::Throw || clip.ContainsCatchCondition(game::eCatchCondition::isBarehand);
        // Being left-handed swaps the joints. A right-hander throws with joint_WeaponRT and a
        // left-hander with joint_WeaponLT; for a gloved catch it is the other way round.
        engine::Vec3 hand = _fielder.JointPosition(bareHand != leftHanded ? "joint_WeaponRT" : "joint_WeaponLT");
        // The table holds right-handed positions, so a mirrored hand is flipped back first: an x
        // of -0.4 is compared as 0.4.
        hand.x = leftHanded ? -hand.x : hand.x;
        // The larger error counts, so both the stored offset and the point computed by
        // ReleasePoint must match the animated hand.
        const float error = std::max(engine::Distance(hand, clip.FielderToJointTranslationAfterAnimation),
                                     engine::Distance(hand, AnimationData::ReleasePoint(clip, {}, engine::kForward)));
        _findings.Require(error <= kHandTolerance, fmt::format("The hand is {:.2f} m off in {}", error, label));
    }

    Findings& _findings;
    std::shared_ptr<AnimationData> _table;
    BareSkeleton _fielder;
};

void CheckClipTable(Harness& /*harness*/, Findings& findings) {
    ClipTableCheck check(findings);
    check.CheckCatches();
    check.CheckThrows();
    check.CheckPitches();
    check.CheckTags();
}

const ContentCheck kClipTableCheck("clip table", CheckClipTable);

}  // namespace
}  // namespace probe
