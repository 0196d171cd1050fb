/*
 * Assembles the animator graph for batters and runners, and derives from the recorded clips the
 * timings and distances that go into a constants asset. The constructor does all the building: it
 * declares the parameters, lets each Add method put its states and transitions into the base
 * layer, then builds that layer and adds the face layer behind it. States refer to one another by
 * path strings, so a renamed path must change wherever it is a target. AddWayOut also stores
 * measurements in `_waysOut`, which Constants later merges into the asset. Where several
 * conditions can hold at once, the narrower rule is added before the general one.
 */
#include "bake/animation/offense_controller.h"

#include <array>

#include "bake/animation/locomotion.h"

namespace bake {

using engine::Json;
using engine::ParameterKind;
using engine::Vec3;

namespace {

/// The machine whose entries pick the batter's own stance.
constexpr const char* kStance = "Batter";
// These paths are targets of transitions as well as names of states, and sharing one constant
// keeps both sides equal.
constexpr const char* kLoaded = "Batter.Loaded";
constexpr const char* kRun = "BaseRunner.runnerLocomotion";
constexpr const char* kCasual = "BaseRunner.CasualLocomotion";
constexpr const char* kAtBase = "BaseRunner.LeadOffs.AtfBaseIdle";
constexpr const char* kRunning = "runningSpeed > 0.05";
// The index is the value of "battingHeight": 0 is tall, 1 is mid and 2 is low.
constexpr std::array kBattingHeights = {"Tall", "Mid", "Low"};

// Shifts every key of the channel by the same amount, whatever its kind, so the movement between
// keys keeps its shape. A channel without keys stays empty.
void Offset(Motion& motion, Channel channel, Vec3 delta) {
    for (auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(channel)]) {
        key.value += delta;
    }
}

/// `crouch` runs from -1 (tall) to 1 (low); `openness` is how far the front foot stands back from the plate.
Motion StanceMotion(const MotionLibrary& library, float crouch, float openness) {
    // Works on a copy of the scripted stance. For the widest stance, openness 0.42, the turn is
    // -25.2: the pelvis and front ankle take all of it, the chest 60 percent, or -15.12, and the
    // foot moves back by 0.42. A negative openness turns the other way and closes the stance. Even
    // with both inputs at zero the hips drop by 0.01.
    Motion motion = library.Get("Stance");
    const float turn = -60.0f * openness;
    Offset(motion, Channel::Hips, {-0.03f * crouch - 0.25f * openness, -0.07f * crouch - 0.01f, 0.0f});
    Offset(motion, Channel::Pelvis, {9.0f * crouch, turn, 0.0f});
    Offset(motion, Channel::Chest, {12.0f * crouch, turn * 0.6f, 0.0f});
    Offset(motion, Channel::Bat, {0.03f * crouch - 0.2f * openness, -0.11f * crouch, 0.1f * openness});
    Offset(motion, Channel::LeftFoot, {-openness, 0.0f, 0.07f * crouch - 0.15f * openness});
    Offset(motion, Channel::LeftAnkle, {turn, 0.0f, 0.0f});
    return motion;
}

/// The derby's batter stands further off the plate than a match's, to drive the ball: through the turn his hips lean
/// in and his hands reach out across the plate, and come back for the finish.
Motion DerbySwingMotion(const MotionLibrary& library) {
    constexpr float kReachIn = 0.34f;
    constexpr float kLeanIn = 0.1f;
    Motion motion = library.Get("Swing");
    motion.name = "DerbySwing";
    // How much of the reach holds at each moment, in milliseconds of the clip.
    const auto share = [](int millisecond) {
        constexpr int kStart = 40;
        constexpr int kFull = 150;
        constexpr int kHold = 330;
        constexpr int kBack = 800;
        if (millisecond <= kStart || millisecond >= kBack) {
            return 0.0f;
        }
        if (millisecond < kFull) {
            return static_cast<float>(millisecond - kStart) / static_cast<float>(kFull - kStart);
        }
        if (millisecond <= kHold) {
            return 1.0f;
        }
        return static_cast<float>(kBack - millisecond) / static_cast<float>(kBack - kHold);
    };
    // Only keys that the script already has are moved; none are added. The reach therefore follows
    // the curve above only as closely as the keys of "Swing" are spaced.
    for (auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(Channel::Bat)]) {
        key.value.x += kReachIn * share(millisecond);
    }
    for (auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(Channel::Hips)]) {
        key.value.x += kLeanIn * share(millisecond);
    }
    return motion;
}

Json ToJson(Vec3 vector) {
    return Json::Array({vector.x, vector.y, vector.z});
}

}  // namespace

// The default state is named here before AddStances creates it, so the two spellings must agree.
// Build comes after the last Add method because it turns what they collected into the layer, and
// the base layer is pushed first so that the face layer follows it.
OffenseController::OffenseController(ClipStudio& studio)
    : _studio(studio),
      _library(studio.Library()),
      _graph(NewFigureGraph("PlayerController_Offense")),
      _base(studio, "Base Layer") {
    _base.Settings().ikPass = true;
    _base.Settings().defaultState = "Batter.BattingStandMid";
    DeclareAllParameters();
    AddStances();
    AddSwings();
    AddBunts();
    AddWaysOutOfTheBox();
    AddStrikeOuts();
    AddRunning();
    AddApproaches();
    AddLeadOffs();
    AddCelebrations();
    _graph->layers.push_back(_base.Build());
    AddFaceLayer(*_graph, studio);
}

// Names are separated by spaces within one string. Adjacent literals are joined, so each piece
// except the last of a list must end in a space, or two names would run together. Conditions
// elsewhere have to match the spelling exactly, including the capital in "IsToIdle".
void OffenseController::DeclareAllParameters() {
    DeclareParameters(*_graph, ParameterKind::Float, "idle buntAngle");
    DeclareParameters(*_graph, ParameterKind::Int,
                      "battingHeight battingStance slideType outCount dugoutSide baseUrgency iBase iLeadOff "
                      "rundownCounter HRhomeInt HRveerInt HRtrotInt");
    DeclareParameters(*_graph, ParameterKind::Bool, "bRightHanded bReturnToBase isDerby");
    DeclareParameters(*_graph, ParameterKind::Trigger,
                      "isExitBunt isHitByPitch hitByPitchWalk isSlide isChangeDirection isLoadSwing IsToIdle isRun "
                      "isIdle isWalk isHR isStrikeOut isRunnerOut isApproachBase isOverrunContinueL "
                      "isOverrunContinueR approachBaseInterrupt cheerHome HRveer HRtrot lateStrikeout");
}

StateBuilder OffenseController::AddBatting(const std::string& path, const std::string& tag, const std::string& clip) {
    return _base.Add(path, tag, clip).MirroredBy("Mirror");
}

// Creates one state for each pair of height and stance, plus a signature stance. "IsToIdle" leads
// to the machine and not to a particular state, so its entries choose again from the current
// height and stance.
void OffenseController::AddStances() {
    // By "battingStance": closed, squared, open, wide open.
    constexpr std::array kOpenness = {-0.12f, 0.0f, 0.2f, 0.42f};
    constexpr std::array kSuffixes = {"Closed", "", "Open"};
    constexpr std::array kWideOpenNames = {"BattingStandExtremeOpen", "BattingStand_ExtremeOpenMid",
                                           "BattingStand_ExtremeOpenLow"};
    const auto add = [&](const std::string& name, const std::string& clip, const std::string& conditions,
                         const std::string& load) {
        AddBatting("Batter." + name, "CanSwing", clip).On("isLoadSwing", load, 0.2f).On("IsToIdle", kStance, 0.3f);
        _base.Enter(kStance, conditions, "Batter." + name);
    };

    Motion signature = _library.Get("Stance");
    signature.name = "Signature_Stance";
    // The value 99 lies outside the 0 to 3 that the loops below produce, so no other entry
    // competes with it. This stance also has its own loading state.
    add(signature.name, _studio.Record(signature), "battingStance == 99", "Batter.Signature_ToLoaded");
    for (int height = 0; height < std::ssize(kBattingHeights); ++height) {
        for (int stance = 0; stance < std::ssize(kOpenness); ++stance) {
            // Heights 0, 1 and 2 become a crouch of -1, 0 and 1.
            Motion motion = StanceMotion(_library, static_cast<float>(height - 1), kOpenness[stance]);
            // The first three stances build their names from height and suffix: height 0 with
            // stance 0 gives "BattingStandTallClosed". Stance 3 follows no such pattern and takes
            // its name from the table, so height 1 gives "BattingStand_ExtremeOpenMid".
            motion.name = stance < std::ssize(kSuffixes)
                              ? fmt::format("BattingStand{}{}", kBattingHeights[height], kSuffixes[stance])
                              : kWideOpenNames[height];
            add(motion.name, _studio.Record(motion),
                fmt::format("battingHeight == {}, battingStance == {}", height, stance), "Batter.ToLoaded");
        }
    }
    // Has no condition and comes last, so it catches any pair of values that the entries above do
    // not cover.
    _base.Enter(kStance, "", "Batter.BattingStandMid");

    for (const char* path : {"Batter.ToLoaded", "Batter.Signature_ToLoaded"}) {
        AddBatting(path, "CanSwing", _studio.Record("Load")).Then(kLoaded, 0.03f);
    }
    // With stance 99 both "IsToIdle" rules hold, so the one that leads through the signature's own
    // unloading state has to come first.
    AddBatting(kLoaded, "CanSwing", _studio.Record("Loaded"))
        .On("IsToIdle, battingStance == 99", "Batter.Signature_LoadedToStance", 0.1f)
        .On("IsToIdle", kStance, 0.4f)
        .On("isLoadSwing", kLoaded, 0.2f);
    AddBatting("Batter.Signature_LoadedToStance", "CanSwing", _studio.Record("Unload")).Then(kStance, 0.3f);
}

// Only the ordinary swing can pass into the whiff on a strikeout; the derby swing and the check
// swings just return to the stance machine.
void OffenseController::AddSwings() {
    AddBatting("Batter.Swing", "", _studio.Record("Swing"))
        .On("isStrikeOut", "StrikeOut.Whiff", 0.25f)
        .Then(kStance, 0.2f, "IsToIdle")
        .Then(kStance, 0.2f);
    AddBatting("Batter.DerbySwing", "", _studio.Record(DerbySwingMotion(_library)))
        .Then(kStance, 0.2f, "IsToIdle")
        .Then(kStance, 0.2f);
    for (const char* height : kBattingHeights) {
        AddBatting(fmt::format("Batter.CheckSwing.CheckSwing{}", height), "CheckSwing", _studio.Record("CheckSwing"))
            .Then(kStance, 0.2f);
    }
}

void OffenseController::AddBunts() {
    constexpr float kAimDegrees = 20.0f;
    const std::string bunting = "Batter.Bunting.BuntingIdle";
    // Records the bunt with the barrel turned for one end or the middle of the blend, and returns
    // the clip with its place on the "buntAngle" axis. An angle of 1 shifts the aim by -20 and -1
    // shifts it by 20. The angle is added to the name so that the three variations do not share
    // one.
    const auto aimed = [&](float angle) {
        // An angle of 1 sends the ball to the pull side, with the barrel ahead of the hands.
        Motion motion = _library.Get("Bunting");
        motion.name += fmt::format("_{}", angle);
        Offset(motion, Channel::BatAim, {-kAimDegrees * angle, 0.0f, 0.0f});
        return std::pair(angle, _studio.Record(motion));
    };
    for (const char* height : kBattingHeights) {
        AddBatting(fmt::format("Batter.Bunting.{}ToBunt", height), "", _studio.Record("ToBunt")).Then(bunting, 0.02f);
    }
    // AddBatting takes a single clip, so this blend is added directly and needs its own MirroredBy
    // to suit left-handers.
    _base.Add(bunting, "", BlendAlong("buntAngle", {aimed(-1.0f), aimed(0.0f), aimed(1.0f)})).MirroredBy("Mirror");
    AddBatting("Batter.BuntExit", "BuntExit", _studio.Record("BuntExit")).Then(kStance, 0.08f);
    // The exit state lies outside the "Batter.Bunting" machine, so this rule applies to the
    // bunting states and not to the exit itself.
    _base.FromMachine("Batter.Bunting", "isExitBunt", "Batter.BuntExit", 0.05f);
}

// Adds a left and a right version of one way out. Each version turns the motion to its bearing
// around the first step, becomes an entry of `machine`, and may leave measurements for Constants.
// The motion must have at least one stride, since its front element is read, and a duration above
// zero, since times are divided by it.
void OffenseController::AddWayOut(const std::string& machine, const std::string& name, const std::string& motion,
                                  int variant, const std::string& constants, const std::string& then) {
    // From either box to the first-base line, in a right-hander's frame: a left-hander's clip is played mirrored.
    constexpr float kBearingFromRightHandersBox = 52.0f;
    constexpr float kBearingFromLeftHandersBox = -38.0f;
    constexpr float kTurnSeconds = 0.45f;
    for (const std::string side : {"Left", "Right"}) {
        const Motion straight = _library.Get(motion);
        const float firstStep = straight.strides.front().start;
        const float bearing = side == "Right" ? kBearingFromRightHandersBox : kBearingFromLeftHandersBox;
        const std::string clip =
            _studio.Record(TurnedTo(straight, bearing, firstStep - 0.15f, firstStep + kTurnSeconds));
        const std::string path = fmt::format("{}.{}_{}_{:02}", machine, name, side, variant + 1);
        AddBatting(path, "SwingToRun", clip).Then(then, 0.12f);
        // Left is added before right, so for variant 0 the right side can go without a condition
        // and serve as the fallback. Higher variants test both the side and "random": variant 2 on
        // the right gives "!Mirror, random == 2".
        _base.Enter(machine,
                    variant > 0 ? fmt::format("{}Mirror, random == {}", side == "Right" ? "!" : "", variant)
                                : (side == "Right" ? "" : "Mirror"),
                    path);

        // The measured stretch ends 0.14 seconds before the clip does. For a duration of 1.4 that
        // is 1 - 0.1 = 0.9 of the clip.
        const float lastSteered = 1.0f - 0.14f / straight.duration;
        const Vec3 end = _studio.Clip(clip).RootMotionBetween(0.0f, lastSteered).translation;
        // Variant 0 is measured for both sides, further variants only for the right side of
        // "noDoubter". The keys come out as "swingToRunLeft" or "noDoubterRightExtra2". An empty
        // `constants` stores nothing.
        const bool isExtra = variant > 0 && side == "Right" && constants == "noDoubter";
        if (!constants.empty() && (variant == 0 || isExtra)) {
            _waysOut[constants + side + (isExtra ? fmt::format("Extra{}", variant) : "")] =
                Json::Object({{"normalizedStartTime", (firstStep + 0.1f) / straight.duration},
                              {"normalizedEndTime", lastSteered},
                              {"endPosition", ToJson(end)},
                              {"swingToRunRootMotionDistance", engine::Length(end)}});
        }
    }
}

void OffenseController::AddWaysOutOfTheBox() {
    AddWayOut("SwingToRuns", "SwingToRun", "SwingToRun", 0, "swingToRun", kRun);
    AddWayOut("BuntToRuns", "BuntToRun", "BuntToRun", 0, "bunt", kRun);
    AddWayOut("Walks", "TakeWalk", "TakeWalk", 0, "walk", kCasual);
    AddWayOut("HitByPitchWalks", "ShakeItOff", "ShakeItOff", 0, "", kCasual);
    // Counts down because variant 0 adds the entry without a random test, which has to come after
    // the others. Even variants admire the hit and odd ones flip the bat.
    for (const int variant : {3, 2, 1, 0}) {
        AddWayOut("SwingNoDoubterHRs", "SwingToHR", variant % 2 == 0 ? "AdmireHomeRun" : "FlipBat", variant,
                  "noDoubter", kCasual);
    }
    // By its path the bunting machine lies within "Batter", so its own rule for "isRun" is added
    // before the one for the whole of "Batter".
    _base.FromMachine("Batter.Bunting", "isRun", "BuntToRuns", 0.06f);
    _base.FromMachine(kStance, "isRun", "SwingToRuns", 0.06f);
    _base.FromAnyState("isHR", "SwingNoDoubterHRs", 0.06f);
    _base.FromAnyState("isWalk", "Walks", 0.25f);
    _base.FromAnyState("hitByPitchWalk", "HitByPitchWalks", 0.25f);

    AddBatting("HitByPitch.HitByPitch_01", "", _studio.Record("HitByPitch"));
    AddBatting("HitByPitch.HitByPitch_02", "", _studio.Record("SpinAway"));
    // The rule with the random test precedes the plain one, which takes every other value.
    _base.FromAnyState("isHitByPitch, random == 1", "HitByPitch.HitByPitch_02", 0.06f);
    _base.FromAnyState("isHitByPitch", "HitByPitch.HitByPitch_01", 0.06f);

    // After a foul the same trigger pulls up whoever has started to run.
    for (const char* machine : {"SwingToRuns", "BuntToRuns", "SwingNoDoubterHRs", "BaseRunner"}) {
        _base.FromMachine(machine, "isStrikeOut", kCasual, 0.4f);
    }
}

// Both reactions act as hubs: each leads to a set of walks chosen by dugout side, outs and chance,
// and all the walks end in the shared "StrikeOut.WalkOff".
void OffenseController::AddStrikeOuts() {
    constexpr std::array kWalks = {"WalkAway", "WalkAwayShakingHead", "WalkAwayLookingUp"};
    constexpr float kDugoutBearing = 125.0f;
    _base.FromMachine(kStance, "isStrikeOut", "StrikeOut.CaughtLooking", 0.25f);
    for (const bool swinging : {false, true}) {
        const std::string reaction = swinging ? "Whiff" : "CaughtLooking";
        StateBuilder hub = AddBatting("StrikeOut." + reaction, "", _studio.Record(reaction));
        if (swinging) {
            // The last transition in the list is the one On has just added, so the offset must be
            // set before anything else is added to the hub.
            hub.On("lateStrikeout", "StrikeOut.Whiff", 0.3f).State().transitions.back().offset = 0.5f;
        }
        for (const int side : {1, 0}) {
            const auto add = [&](const std::string& suffix, int variant, const std::string& conditions) {
                const std::string path = fmt::format("StrikeOut.Batter_{}StrikeOut{}_Dugout{}_{:02}",
                                                     swinging ? "Swinging" : "", suffix, side, variant + 1);
                const Motion walk =
                    TurnedTo(_library.Get(kWalks[variant]), side == 1 ? kDugoutBearing : -kDugoutBearing, 0.1f, 1.1f);
                AddBatting(path, "", _studio.Record(walk)).Then("StrikeOut.WalkOff", 0.2f);
                hub.Then(path, 0.08f, fmt::format("dugoutSide == {}{}", side, conditions));
            };
            // The rule for the third out comes first, so it wins over the random walks, which do
            // not test the outs.
            add("_3rd", 0, ", outCount > 2");
            // Side 0 has three variants and side 1 only two, so "WalkAwayLookingUp" is used for
            // side 0 alone. Variant 0 has no random test and comes last: on side 1 a random value
            // of 2 ends there.
            for (int variant = side == 0 ? 2 : 1; variant >= 0; --variant) {
                add("", variant, variant > 0 ? fmt::format(", random == {}", variant) : "");
            }
        }
    }
    // This tag tells the bench state to take over; it then steers him in for as long as a running state plays.
    AddBatting("StrikeOut.WalkOff", "Base Layer.BaseRunner.CasualLocomotion", _studio.Record("Trudge"))
        .At(0.25f, "", "StrikeOut.JogOff", 0.3f);
    AddBatting("StrikeOut.JogOff", "Running", _studio.Record(GaitCycle(_library, 4.7f)));
}

void OffenseController::AddRunning() {
    engine::AnimatorMotion running = LocomotionBlend(_studio, "", RootTravel::ByCode);
    // Replaces the first child of the speed blend by a blend of its own, so that "idle" chooses
    // between the lead-off pose at 0 and plain standing at 1. The other children stay as
    // LocomotionBlend made them.
    running.children.front() =
        BlendAlong("idle", {{0.0f, _studio.Record("LeadOffIdle")}, {1.0f, _studio.Record("Stand")}});
    _base.Add(kRun, "Running", running).On("approachBaseInterrupt", kRun, 0.0f).On("isIdle", kRun, 0.2f);
    // Unlike the running state, this one takes its travel from the clips. Once the runner has all
    // but stopped, below 0.01, it hands over to the running state.
    _base.Add(kCasual, "Running", LocomotionBlend(_studio, _studio.Record("Stand"), RootTravel::ByClip))
        .On("runningSpeed < 0.01", kRun, 0.3f);

    _base.Add("BaseRunner.ChangeDirection", "ChangeDirection", _studio.Record("ChangeDirection")).Then(kRun, 0.15f);
    _base.FromAnyState("isChangeDirection", "BaseRunner.ChangeDirection", 0.08f);

    _base.Add("BaseRunner.Out.PullUp", "", _studio.Record("PullUp")).Then(kCasual, 0.25f);
    _base.Add("BaseRunner.Out.PullUpInDisgust", "", _studio.Record("PullUpInDisgust")).Then(kCasual, 0.25f);
    // The speed test comes first, so a runner who is out but hardly moving goes straight to the
    // casual state and skips both ways of pulling up.
    _base.Enter("BaseRunner.Out", "runningSpeed < 0.05", kCasual);
    _base.Enter("BaseRunner.Out", "random == 1", "BaseRunner.Out.PullUpInDisgust");
    _base.Enter("BaseRunner.Out", "", "BaseRunner.Out.PullUp");
    _base.FromAnyState("isRunnerOut", "BaseRunner.Out", 0.3f);
}

// The entries run from the narrowest to the unconditional one, and their order decides the
// outcome. With urgency 2 at base 1, "bReturnToBase" set and slide type 0, the overrun and the
// dive are ruled out and the slide is taken. Urgency 0 matches none of the tests and ends in
// "SlowUp".
void OffenseController::AddApproaches() {
    const std::string machine = "BaseRunner.ApproachBase";
    const auto add = [&](const std::string& path, const std::string& tag, const std::string& motion,
                         const std::string& conditions) {
        _base.Enter(machine, conditions, machine + "." + path);
        return _base.Add(machine + "." + path, tag, _studio.Record(motion)).Then(kRun, 0.2f);
    };
    add("OverrunBaseReturn_01", "Overrun", "Overrun", "baseUrgency == 2, iBase == 1, !bReturnToBase")
        .On("isOverrunContinueL", "BaseRunner.OverrunContinueLeft", 0.15f)
        .On("isOverrunContinueR", "BaseRunner.OverrunContinueRight", 0.15f);
    add("Dive", "ApproachBase", "HeadFirst", "baseUrgency == 2, slideType == 1");
    add("Slide", "ApproachBase", "Slide", "baseUrgency == 2");
    add("StretchStepForBase.Step_02", "ApproachBase", "StretchStepArmsOut", "baseUrgency == 1, random == 1");
    add("StretchStepForBase.Step_01", "ApproachBase", "StretchStep", "baseUrgency == 1");
    add("SlowUp", "ApproachBase", "SlowUp", "");
    _base.FromAnyState("isApproachBase", machine, 0.06f);
    // Goes directly to the slide, past the entries of the machine, so urgency and slide type play
    // no part.
    _base.FromAnyState("isSlide", machine + ".Slide", 0.06f);
    _base.FromMachine(machine, "approachBaseInterrupt", kRun, 0.1f);
    // These names must equal the targets given to the overrun above. The states lie outside the
    // approach machine, so its interrupt rule does not reach them.
    for (const std::string motion : {"OverrunContinueLeft", "OverrunContinueRight"}) {
        _base.Add("BaseRunner." + motion, "", _studio.Record(motion)).Then(kRun, 0.15f);
    }
}

void OffenseController::AddLeadOffs() {
    const std::string machine = "BaseRunner.LeadOffs.";
    // Gives a runner who is off the base three ways to leave, in order of precedence: running,
    // diving back when the return is urgent, and stepping back otherwise. With "iLeadOff" at 0 and
    // urgency 1, the dive fails its test and the step is taken.
    const auto addOffBase = [&](const std::string& name, const std::string& tag, const std::string& motion) {
        return _base.Add(machine + name, tag, _studio.Record(motion))
            .On(kRunning, kRun, 0.15f)
            .On("iLeadOff == 0, baseUrgency == 2", machine + "DiveBack", 0.06f)
            .On("iLeadOff == 0", machine + "StepBack", 0.1f);
    };
    _base.Add(kAtBase, "Running", _studio.Record("HandsOnHips"))
        .On(kRunning, kRun, 0.15f)
        .On("iLeadOff == 1", machine + "ToLeadOff", 0.2f);
    addOffBase("ToLeadOff", "Leadoff_RootMotion", "ToLeadOff").Then(machine + "LeadoffIdle", 0.15f);
    addOffBase("LeadoffIdle", "LeadoffIdle", "LeadOffIdle");
    // Both ways back finish at the base idle, from where "iLeadOff" at 1 can start the lead-off
    // again.
    _base.Add(machine + "StepBack", "Leadoff_RootMotion", _studio.Record("StepBack")).Then(kAtBase, 0.15f);
    _base.Add(machine + "DiveBack", "Leadoff_RootMotion", _studio.Record("DiveBack")).Then(kAtBase, 0.15f);
}

// For each trigger the version that also tests a number is added first, and the plain one takes
// all other values. "HRtrot" has no clip of its own and goes straight to the casual state.
void OffenseController::AddCelebrations() {
    const auto add = [&](const std::string& motion, const std::string& conditions, const std::string& then) {
        _base.Add("HomeRun." + motion, "Running", _studio.Record(motion)).Then(then, 0.25f);
        _base.FromAnyState(conditions, "HomeRun." + motion, 0.2f);
    };
    add("RoundBagFistUp", "HRveer, HRveerInt == 1", kCasual);
    add("RoundBag", "HRveer", kCasual);
    add("CrossPlateClapping", "cheerHome, HRhomeInt == 1", kCasual);
    add("CrossPlatePointing", "cheerHome", kCasual);
    _base.FromAnyState("HRtrot", kCasual, 0.2f);
}

Json OffenseController::Constants(const Json& source) const {
    // Pairs the type name written to the asset with the clip to measure. The two can differ, and
    // "Dive" stands for "HeadFirst" here but for "DiveBack" in the returns below.
    constexpr std::pair<const char*, const char*> kApproachClips[] = {{"SlowUp", "SlowUp"},
                                                                      {"StretchStep", "StretchStep"},
                                                                      {"Dive", "HeadFirst"},
                                                                      {"Slide", "Slide"},
                                                                      {"Overrun", "Overrun"}};
    constexpr std::pair<const char*, const char*> kReturnClips[] = {{"Walk", "StepBack"}, {"Dive", "DiveBack"}};
    // Gives the moment of contact as a fraction of the clip: an event at 0.6 in a clip of length
    // 1.2 gives 0.5. Each clip in the two tables therefore needs a "touchBase" event and a length
    // above zero.
    const auto touch = [&](const char* clip) {
        return _studio.EventTime(clip, "touchBase") / _studio.Clip(clip).length;
    };

    Json asset = source.At("asset");
    // A measured value replaces a field of the same name that the source asset already has.
    for (const Json::Member& wayOut : _waysOut.Members()) {
        asset[wayOut.key] = wayOut.value;
    }
    // This is the event time as it stands, not divided by the clip's length like the times below.
    asset["_slideToBaseEventTime"] = _studio.EventTime("Slide", "touchBase");
    // Each base gets one entry with five approaches and two pickoff returns. All of them aim at
    // the base's centre, and advancing and returning share the same contact time.
    for (const auto& [base, centre] : source.At("baseCentres").Members()) {
        Json entry = Json::Object({{"BaseType", base}});
        for (const auto& [type, clip] : kApproachClips) {
            entry["MatchTargetData"].Add(Json::Object({{"ApproachType", type},
                                                       {"TargetNormalizedTimeAdvance", touch(clip)},
                                                       {"TargetPositionAdvance", centre},
                                                       {"TargetNormalizedTimeReturn", touch(clip)},
                                                       {"TargetPositionReturn", centre}}));
        }
        for (const auto& [type, clip] : kReturnClips) {
            entry["PickoffMatchTargetData"].Add(Json::Object(
                {{"PickoffApproachType", type}, {"TargetNormalizedTime", touch(clip)}, {"TargetPosition", centre}}));
        }
        asset["_approachBaseTunables"]["BaseApproachData"].Add(std::move(entry));
    }
    return asset;
}

}  // namespace bake
