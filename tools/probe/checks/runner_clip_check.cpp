/*
 * Plays the runner's clips with root motion and measures where they carry him: into a base, off it
 * and back, and out of the batter's box. The same figure goes through all three checks, which
 * restart it for each case and then set the inputs that choose the clip. Positions are measured
 * from the origin, where a restarted runner is taken to stand, facing forward.
 */
#include "engine/assets/assets.h"
#include "game/animation/clips/animation_constants.h"
#include "probe/content_check.h"
#include "probe/harness/bare_skeleton.h"

namespace probe {
namespace {

using engine::Vec3;
using game::AnimationConstants;
using game::eApproachType;

/// What target matching can make up without the runner being seen to glide.
constexpr float kMaxCorrection = 0.45f;
// Limits each single wait for a tag, not a whole case.
constexpr float kLongestSeconds = 6.0f;
constexpr const char* kRunnerState = "Base Layer.BaseRunner.runnerLocomotion";

// Height is dropped, so a hand or foot above the base is not counted as away from it: from the
// origin, (3, 1, 4) is 5 m off.
float GroundDistance(Vec3 a, Vec3 b) {
    return engine::Length(engine::ProjectOnPlane(a - b, engine::kUp));
}

/// Plays the state that has just been asked for with root motion, up to a part of its length.
void RunTo(BareSkeleton& runner, float normalizedTime) {
    constexpr float kFirstStep = 0.001f;
    runner.Animator().SetApplyRootMotion(true);
    // The tiny first step lets the animator enter the requested state, whose length is read on the
    // next line. It is then subtracted: half of a 2 s state runs 0.001 s and then 0.999 s.
    runner.Run(kFirstStep);
    runner.Run(runner.NewestState().length * normalizedTime - kFirstStep);
}

void CheckApproaches(BareSkeleton& runner, const AnimationConstants& constants, Findings& findings) {
    struct Approach {
        eApproachType type;
        int urgency;
        int base;
        const char* joint;
        // Metres from the start of the approach to the base; the joint should have covered them at
        // the target time.
        float distance;
    };
    const float margin = constants.ApproachBaseDistanceDelta();
    // Urgency and base choose the clip, so Overrun differs from Slide only by going to base 1.
    // Slide and Dive have equal inputs here and are told apart by slideType below. The margin is
    // added to the three approaches on foot, not to the two slides.
    const Approach approaches[] = {
        {eApproachType::SlowUp, 0, 2, "joint_FootLT", constants.ApproachBaseLowDistance() + margin},
        {eApproachType::StretchStep, 1, 2, "joint_FootRT", constants.ApproachBaseMedDistance() + margin},
        {eApproachType::Overrun, 2, 1, "joint_FootLT", constants.ApproachBaseLowDistance() + margin},
        {eApproachType::Slide, 2, 2, "joint_FootLT", constants.SlideDistance()},
        {eApproachType::Dive, 2, 2, "joint_HandRT", constants.SlideDistance()},
    };
    for (const Approach& approach : approaches) {
        runner.Restart(kRunnerState);
        runner.Animator().SetFloat("runningSpeed", 0.8f);
        runner.Animator().SetInt("baseUrgency", approach.urgency);
        runner.Animator().SetInt("iBase", approach.base);
        runner.Animator().SetInt("slideType", approach.type == eApproachType::Dive ? 1 : 0);
        runner.Animator().SetTrigger("isApproachBase");
        RunTo(runner, constants.GetApproachDataForBase(game::eBaseType::ke_FirstBase, approach.type)
                          ->TargetNormalizedTimeAdvance);
        const Vec3 base = engine::kForward * approach.distance;
        // Measured at the moment when target matching should have the joint on the base. What is
        // left is the distance that the game would have to correct.
        const float gap = GroundDistance(runner.JointPosition(approach.joint), base);
        findings.Require(gap < kMaxCorrection, fmt::format("{} misses the base by {:.2f} m", approach.type, gap));

        findings.Require(runner.RunUntilTag("Running", kLongestSeconds), fmt::format("{} never ends", approach.type));
        // Once the approach is over the figure itself is measured, not the joint, so a clip that
        // touches the base and carries on too far also fails.
        const float stop = GroundDistance(runner.Animator().GetNode().Position(), base);
        findings.Require(stop < kMaxCorrection, fmt::format("{} ends {:.2f} m from the base", approach.type, stop));
    }
}

void CheckLeadOffs(BareSkeleton& runner, const AnimationConstants& constants, Findings& findings) {
    constexpr float kLeadOffDistance = 3.48f;
    // The first pass walks back to the base and the second dives back.
    for (const bool dives : {false, true}) {
        runner.Restart("Base Layer.BaseRunner.LeadOffs.AtfBaseIdle");
        runner.Animator().SetApplyRootMotion(true);
        runner.Animator().SetInt("iLeadOff", 1);
        runner.RunUntilTag("LeadoffIdle", kLongestSeconds);
        const float error = GroundDistance(runner.Animator().GetNode().Position(), engine::kRight * kLeadOffDistance);
        findings.Require(error < 0.1f, fmt::format("The lead-off ends {:.2f} m from its spot", error));

        // There is no restart here: the way back begins where the lead-off ended, which is why the
        // base is then looked for at the origin.
        runner.Animator().SetInt("iLeadOff", 0);
        runner.Animator().SetInt("baseUrgency", dives ? 2 : 0);
        const auto type = dives ? game::ePickoffApproachType::Dive : game::ePickoffApproachType::Walk;
        RunTo(runner,
              constants.GetPickoffApproachDataForBase(game::eBaseType::ke_FirstBase, type)->TargetNormalizedTime);
        // A diving runner reaches the base with his hand, a walking one with his foot.
        const float gap = GroundDistance(runner.JointPosition(dives ? "joint_HandRT" : "joint_FootLT"), engine::kZero);
        findings.Require(gap < kMaxCorrection, fmt::format("The pick-off's {} misses the base by {:.2f} m", type, gap));
    }
}

/// A batter faces the pitcher, so first base lies to the right of both boxes.
void CheckWaysOutOfTheBox(BareSkeleton& runner, Findings& findings) {
    for (const char* trigger : {"isRun", "isWalk", "isHR", "hitByPitchWalk"}) {
        for (const bool leftHanded : {false, true}) {
            runner.Restart("Base Layer.Batter.Swing");
            runner.Animator().SetBool("Mirror", leftHanded);
            runner.Animator().SetFloat("runningSpeed", 0.55f);
            runner.Animator().SetTrigger(trigger);
            // Half the clip is enough to start with; the call also turns on root motion, without
            // which the runner would not leave the box.
            RunTo(runner, 0.5f);
            const bool runs = runner.RunUntilTag("Running", kLongestSeconds);
            // The angle from straight ahead to where he ends up. First base lies at 45 degrees: 3
            // m right and 3 m forward passes, while 2 m right and 4 m forward gives about 27 and
            // fails.
            const float bearing =
                engine::SignedAngle(engine::kForward, runner.Animator().GetNode().Position(), engine::kUp);
            // Three faults share this message: he never gets to running, heads more than 10
            // degrees wrong, or keeps the bat.
            findings.Require(
                runs && std::abs(bearing - 45.0f) < 10.0f && runner.FindEvent("runner_drop_bat") != nullptr,
                fmt::format("{} does not take a {}-hander to first base", trigger, leftHanded ? "left" : "right"));
        }
    }
}

void CheckRunnerClips(Harness& /*harness*/, Findings& findings) {
    const auto constants = engine::LoadAsset<AnimationConstants>("animation/animation_constants.json");
    BareSkeleton runner(engine::LoadAsset<engine::AnimatorGraph>("animation/PlayerController_Offense.json"));
    CheckApproaches(runner, *constants, findings);
    CheckLeadOffs(runner, *constants, findings);
    CheckWaysOutOfTheBox(runner, findings);
}

const ContentCheck kRunnerClipCheck("runner clips", CheckRunnerClips);

}  // namespace
}  // namespace probe
