/*
 * Assembles the animator graph of the defense: the constructor declares the parameters, fills one
 * base layer with states, and then stacks the face and hand layers on it. States are named by
 * dotted paths, and most of them end by going back to the `LocomotionSS` machine, whose entries
 * choose again between idling and running, with or without the ball. Entries are tried in the
 * order in which they are added, so narrow conditions come before broad ones and an empty
 * condition comes last. Paths are plain strings and may be named before their state is added, so a
 * renamed state must be renamed wherever it is a target.
 */
#include "bake/animation/defense_controller.h"

#include <array>

#include "bake/animation/locomotion.h"

namespace bake {

using engine::ParameterKind;

namespace {

constexpr const char* kIdle = "LocomotionSS.Idles.Gen_Idle_StandReady_01";
constexpr const char* kLoadedIdle = "LocomotionSS.Idles.Loaded_Idle_StandReady_01";
constexpr const char* kLocomotion = "LocomotionSS.Locomotion";
constexpr const char* kLoadedLocomotion = "LoadedLocomotionSS.LoadedLocomotion";
constexpr float kIdleFade = 0.4f;
constexpr float kRunFade = 0.14f;

}  // namespace

// The calls share `_base`, and their order matters at the end: `AddTags` walks over the states
// that exist by then and gives them a way into a tag, so a state added after it would lack that
// exit.
DefenseController::DefenseController(ClipStudio& studio)
    : _studio(studio),
      _library(studio.Library()),
      _graph(NewFigureGraph("PlayerController_Defense_RH")),
      _base(studio, "Base Layer") {
    _graph->mirrorParameter = "Mirror";
    _table.ControllerType = game::eDefensiveAnimationControllers::PlayerController_Defense_RH;
    _base.Settings().ikPass = true;
    DeclareAllParameters();
    AddIdles();
    AddLocomotion();
    AddTurns();
    AddFlyBallShuffle();
    AddWalkOffs();
    AddCatcher();
    AddPitcher();
    AddCatches();
    AddGettingUp();
    AddThrows();
    AddTags();
    // The base layer must be the first in the graph, because `DescribeTree` reads nothing but the
    // front layer.
    _graph->layers.push_back(_base.Build());
    AddFaceLayer(*_graph, studio);
    AddHandLayers();
}

// Names are split at spaces, so each literal that continues on the next line ends with one;
// without it two names would fuse. Case counts as well: "Turn" leads to the `Turns` machine and
// "turn" to `TankTurns`.
void DefenseController::DeclareAllParameters() {
    DeclareParameters(*_graph, ParameterKind::Float,
                      "stamina turnAngle idle fielderType forceIdleAngle catchSideBlend flyBallX flyBallY "
                      "readyRunAngle angle exitAngle urgency flyballCatchAngle");
    DeclareParameters(*_graph, ParameterKind::Int,
                      "pitchType pickoffTarget catchHeight catchSide catchType throwDistance throwAngle tagHeight "
                      "iIdle iFielderType iWindup iComebacker iWallHeight iWallDistance iWallCatchSide "
                      "iRandomFakeThrow iTurnAngle iWatchBallTurn iReactType");
    DeclareParameters(*_graph, ParameterKind::Bool,
                      "bRightHanded isForceOp bHasBall bShouldKneel bShouldFlipThrow isReadyToRun bWatchBall "
                      "bStopping bIsAI bReact forceIdle bToReady bIsCutoff isPitcher isThrowCasual "
                      "isThrowSuperCasual flyBall isFlyballGlideCatch isLocomotion");
    DeclareParameters(*_graph, ParameterKind::Trigger,
                      "isPitch isPickoff hardTurn getUp isThrow isKneelThrow isFlipThrow isThrowAnyState isCatch "
                      "isForceCatch isMissCatch isTag isTagAbsorb isTagInterrupt isTagAbsorbInterrupt "
                      "isCatcherGetUp isWallCatch isBarehand isFakeThrow Turn turn changeDirection "
                      "hrSequenceReact fielderHRreact handCatch handSwitchHands handThrow ExitField Pivot");
}

void DefenseController::AddIdles() {
    // By "iIdle", from 1. Those from 7 on watch a ball that nobody can reach.
    constexpr std::array kVariants = {"PoundGlove", "HandsOnKnees", "HandsOnHips", "LookAround", "TouchCap",
                                      "ArmsFolded", "WatchHigh",    "HandsOnHips", "HangHead",   "HandsOnKnees"};
    // Each idle gives way to movement through `kRest` rather than straight to a run, so that the
    // entries there decide whether the run is the loaded one.
    const auto add = [&](const std::string& path, const std::string& motion, const std::string& tag = "Running") {
        return _base.Add(path, tag, _studio.Record(motion)).On(kMoving, kRest, kRunFade);
    };
    const auto addWaiting = [&](const std::string& path, const std::string& motion) {
        return add(path, motion)
            .On("bHasBall", kLoadedIdle, 0.2f)
            .On("flyBall", "Flyball.Shuffle", 0.2f)
            .On("isForceOp", "LocomotionSS.Idles.ForceOutIdle", 0.2f);
    };
    // The infield exit stands before the plain "bToReady" one, which would fit an infielder as
    // well.
    const auto addRelaxed = [&](const std::string& path, const std::string& motion) {
        return addWaiting(path, motion)
            .On("bWatchBall", "LocomotionSS.Idles.WatchBall", kIdleFade)
            .On("bToReady, iFielderType == 0", "LocomotionSS.Idles.ReadyInfield", kIdleFade)
            .On("bToReady", "LocomotionSS.Idles.ReadyOutfield", kIdleFade);
    };

    // The builder is kept because the loop below goes on adding exits to this state, two for each
    // variant.
    StateBuilder idle = addRelaxed(kIdle, "Stand").With("ResetKneelAnimation").With("StoppingRootMotionAnimation");
    // Counts from 1 to match "iIdle", so the array is read at one less: variant 7 is
    // `Gen_Idle_Variant_07` and plays "WatchHigh". With "iIdle" at 0 no variant fits and the
    // figure stays in the plain idle.
    for (std::size_t variant = 1; variant <= kVariants.size(); ++variant) {
        const std::string path = fmt::format("LocomotionSS.Idles.Gen_Idle_Variant_{:02}", variant);
        addRelaxed(path, kVariants[variant - 1]).On(fmt::format("iIdle != {}", variant), kIdle, kIdleFade);
        // Moments are shares of the clip. Offering the variant at two of them lets a change of
        // "iIdle" take effect within the same loop of the idle, yet not at an arbitrary point of
        // it.
        for (const float moment : {0.15f, 0.65f}) {
            idle.At(moment, fmt::format("iIdle == {}", variant), path, kIdleFade);
        }
    }
    for (const std::string ready : {"ReadyInfield", "ReadyOutfield", "Alert"}) {
        addWaiting("LocomotionSS.Idles." + ready, ready)
            .On("!bToReady", kIdle, kIdleFade)
            .On("bWatchBall", "LocomotionSS.Idles.WatchBall", kIdleFade);
    }
    addWaiting("LocomotionSS.Idles.WatchBall", "WatchHigh").On("!bWatchBall", kIdle, kIdleFade);
    // Built with `add` and not `addWaiting`, so neither the ball nor a fly ball pulls him out of
    // this idle directly; he leaves it by moving, by the end of the force or by a pivot.
    add("LocomotionSS.Idles.ForceOutIdle", "Alert", "ForceOutRunning")
        .On("!isForceOp", kRest, 0.2f)
        .On("Pivot", "Turns.ForceCatchPivot", 0.1f);
    add(kLoadedIdle, "Holding").On("!bHasBall", kIdle, 0.25f).With("ResetKneelAnimation");

    // From narrow to broad. A figure that stands with the ball fails this entry and takes the
    // next; one that runs without it reaches the third. If "bHasBall" alone came first, a runner
    // with the ball would be put into the standing idle.
    _base.Enter(kRest, std::string("bHasBall, ") + kMoving, kLoadedLocomotion);
    _base.Enter(kRest, "bHasBall", kLoadedIdle);
    _base.Enter(kRest, kMoving, kLocomotion);
    _base.Enter(kRest, "bToReady", "LocomotionSS.Idles.Alert");
    _base.Enter(kRest, "", kIdle);
}

void DefenseController::AddLocomotion() {
    constexpr float kBreakSeconds = 0.25f;
    // The counterpart of `kMoving`. Both comparisons are strict, so a speed of exactly 0.02 fits
    // neither and leaves the figure in the state it is in.
    const std::string still = "runningSpeed < 0.02";
    // Low speed alone does not end this run: "bStopping" or "forceIdle" must be set too. The
    // casual run further down needs only the low speed. A change of "bHasBall" leads through
    // `kRest`, which then picks the other run.
    _base.Add(kLocomotion, "Running", LocomotionBlend(_studio, _studio.Record("Alert"), RootTravel::ByCode))
        .On("bHasBall", kRest, kRunFade)
        .On("flyBall", "Flyball.Shuffle", 0.2f)
        .On("bStopping, " + still, kRest, 0.25f)
        .On("forceIdle, " + still, kRest, 0.25f)
        .With("EndLocomotion")
        .With("ReturnFromPivot");
    _base.Add(kLoadedLocomotion, "Running", LocomotionBlend(_studio, _studio.Record("Holding"), RootTravel::ByCode))
        .On("!bHasBall", kRest, kRunFade)
        .On("bStopping, " + still, kRest, 0.25f)
        .With("ReturnFromPivot");
    _base.Add("CasualLocomotion", "Running", LocomotionBlend(_studio, _studio.Record("Stand"), RootTravel::ByCode))
        .On(still, kRest, 0.25f);

    _base.Add("BlendToRun.BreakFromRest", "BlendToRun", _studio.RecordInPlace(_library.Get("BreakFromRest")))
        .Then(kLocomotion, 0.12f);
    // The row carries the motion's name. Its time is the constant above and is not measured from
    // the clip, so check it whenever the motion is retimed.
    _table.AddRunBlendDataList({{"BreakFromRest", kBreakSeconds}});
    // Conditions in one list must all hold, so "not zero" takes two transitions, one for each
    // sign.
    for (const char* turning : {"turnAngle > 0.001", "turnAngle < -0.001"}) {
        _base.FromMachine("LocomotionSS.Idles", fmt::format("!bStopping, !forceIdle, !bHasBall, {}", turning),
                          "BlendToRun.BreakFromRest", 0.08f);
    }
}

// Adds two entries for each bearing, one for each value of "Mirror". For 90 they cover 67.4 to
// 112.6 without the mirror and -112.6 to -67.4 with it.
void DefenseController::EnterByBearing(const std::string& machine, const std::string& parameter, int bearing,
                                       const std::string& state) {
    // Slightly more than half of the 45 degrees between bearings. The comparisons are strict, so
    // with exactly 22.5 an angle of 67.5 would fit neither 45 nor 90; now it fits both, and the
    // one added first is taken.
    constexpr float kHalfSector = 22.6f;
    for (const bool mirrored : {false, true}) {
        const auto centre = static_cast<float>(mirrored ? -bearing : bearing);
        _base.Enter(machine,
                    fmt::format("{0}Mirror, {1} > {2}, {1} < {3}", mirrored ? "" : "!", parameter, centre - kHalfSector,
                                centre + kHalfSector),
                    state);
    }
}

void DefenseController::AddTurns() {
    const auto add = [&](const std::string& path, const std::string& tag, int degrees) {
        return _base.Add(path, tag, _studio.Record(TurnOnTheSpot(_library, degrees)))
            .On(kMoving, kRest, kRunFade)
            .Then(kRest, 0.12f);
    };
    for (const int degrees : {-180, -135, -90, -45, 45, 90, 135, 180}) {
        const std::string path = fmt::format("Turns.Turn_{}", degrees);
        add(path, "Turning", degrees).With("TurnExitAnimation");
        EnterByBearing("Turns", "turnAngle", degrees, path);
    }
    // Takes the small angles that no sector covers. The sectors of 45 and -45 begin at 22.4
    // degrees, so a turn of 10 just returns to the idle.
    _base.Enter("Turns", "", kIdle);
    _base.FromMachine(kRest, "Turn", "Turns", 0.1f);
    _base.FromMachine("LoadedLocomotionSS", "Turn", "Turns", 0.1f);

    for (const int degrees : {-180, -90, 90, 180}) {
        const std::string path = fmt::format("TankTurns.TankTurn_{}", degrees);
        add(path, "TankTurn", degrees);
        // Compares whole degrees exactly and ignores "Mirror", unlike the turns above. Any other
        // value falls through to the idle.
        _base.Enter("TankTurns", fmt::format("iTurnAngle == {}", degrees), path);
    }
    _base.Enter("TankTurns", "", kIdle);
    _base.FromMachine(kRest, "turn", "TankTurns", 0.1f);

    // Has no entry in `Turns`; the "Pivot" exit of `ForceOutIdle` names it directly.
    add("Turns.ForceCatchPivot", "ForceCatch_Turning", -90);
    // Does not use `add`, because its exit on movement would cut this turn short at once: it is
    // made at a run.
    _base.Add("Turns.Turn180_Run", "HardTurn", _studio.Record("ChangeDirection")).Then(kRest, 0.12f);
    _base.FromAnyState("hardTurn", "Turns.Turn180_Run", 0.08f);
}

void DefenseController::AddFlyBallShuffle() {
    constexpr float kShuffleSpeed = 1.9f;
    engine::AnimatorMotion blend;
    blend.parameterX = "flyBallX";
    blend.parameterY = "flyBallY";
    // The game negates x for a right-hander.
    for (const engine::Vec2& direction : {engine::Vec2(0, 0), {0, 1}, {0, -1}, {-1, 0}, {1, 0}}) {
        // Gives 90 for x = -1 and -90 for x = 1. Subtracting from zero, instead of negating, keeps
        // x = 0 a positive zero, so that straight back comes out as 180 and not -180.
        const float bearing = std::atan2(0.0f - direction.x, direction.y) * engine::kRadToDeg;
        // The centre of the blend has length 0 and so speed 0, which makes it the standing pose
        // between the four directions.
        Motion cycle =
            GaitCycle(_library, kShuffleSpeed * engine::Length(direction), std::round(bearing), Stride::Style::Shuffle);
        // A clip's name is recorded once, so the altered cycle needs a name that a plain gait
        // cycle does not use.
        cycle.name = "Shuffle_" + cycle.name;
        cycle.At(0.0f, _library.Pose("alert")).At(0.0f, Channel::Head, {-30.0f, 0.0f, 0.0f});
        cycle.At(0.0f, Channel::Chest, {4.0f, 0.0f, 0.0f}).At(0.0f, Channel::Pelvis, {10.0f, 0.0f, 0.0f});
        engine::AnimatorMotion& child = blend.children.emplace_back();
        child.clip = _studio.RecordInPlace(cycle);
        child.position = direction;
    }
    // "Turn" leads back into this same state, so a turn under a fly ball starts the shuffle anew
    // instead of playing a turning clip.
    _base.Add("Flyball.Shuffle", "FlyballMotion", blend)
        .On("!flyBall", kRest, 0.2f)
        .On("Turn", "Flyball.Shuffle", 0.15f);
}

void DefenseController::AddWalkOffs() {
    constexpr std::pair<const char*, int> kExits[] = {
        {"Fielder_Exit_Field_180", 180}, {"Fielder_Exit_Field_R135", 135}, {"Fielder_Exit_Field_R90", 90},
        {"Fielder_Exit_R45", 45},        {"Fielder_Exit_Forward_B", 0},    {"Fielder_Exit_Forward", 0},
        {"Fielder_Field_L45", -45},      {"Fielder_Field_L90", -90},       {"Fielder_Field_L135", -135}};
    const auto setOff = [&](int bearing) {
        return _studio.Record(TurnedTo(_library.Get("SetOff"), static_cast<float>(bearing), 0.05f, 0.8f));
    };
    // Both forward exits have bearing 0, and `Fielder_Exit_Forward_B` comes first in the list, so
    // it would win each time. This earlier entry gives the other one its share, when "random" is
    // 0.
    _base.Enter("ExitField", "exitAngle > -22.6, exitAngle < 22.6, random == 0", "ExitField.Fielder_Exit_Forward");
    for (const auto& [name, bearing] : kExits) {
        const std::string path = std::string("ExitField.") + name;
        _base.Add(path, "Fielder_Exit", setOff(bearing)).Then(kLocomotion, 0.2f);
        EnterByBearing("ExitField", "exitAngle", bearing, path);
    }
    // Also covers the far side of the half turn: -170 without the mirror lies outside the sector
    // of 180, which starts at 157.4, and outside that of -135, which ends at -157.6.
    _base.Enter("ExitField", "", "ExitField.Fielder_Exit_Field_180");
    _base.FromAnyState("ExitField", "ExitField", 0.2f);
    _base.Add("Pitcher.Pitcher_ExitField", "Fielder_Exit", setOff(0)).Then("CasualLocomotion", 0.2f);

    int variant = 0;
    for (const std::string motion : {"WatchHigh", "HandsOnHips", "HangHead", "HandsOnKnees"}) {
        _base.Add("HomeRunReactions." + motion, "Running", _studio.Record(motion)).Then(kRest, kIdleFade);
        _base.Enter("HomeRunReactions", fmt::format("random == {}", variant++), "HomeRunReactions." + motion);
    }
    _base.Enter("HomeRunReactions", "", "HomeRunReactions.WatchHigh");
    _base.FromAnyState("fielderHRreact", "HomeRunReactions", kIdleFade);
}

void DefenseController::AddCatcher() {
    constexpr float kGloveTravel = 0.55f;
    const auto crouch = [&](float sideways) {
        Motion motion = _library.Get("CatcherIdle");
        motion.name += fmt::format("_{}", sideways);
        for (const auto& [channel, share] : {std::pair(Channel::LeftHand, engine::Vec3(1.0f, 0.0f, 0.0f)),
                                             {Channel::Hips, {0.25f, 0.0f, 0.0f}},
                                             {Channel::Chest, {0.0f, 40.0f, 10.0f}}}) {
            // Shifts the existing keys and leaves their times alone, so the three crouches stay in
            // step while they are blended. At 0.55 the hand moves by 0.55, the hips by 0.1375, and
            // the chest gets 22 and 5.5 on its second and third axes.
            for (auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(channel)]) {
                key.value += share * sideways;
            }
        }
        return std::pair(sideways, _studio.Record(motion));
    };
    _base.Add("Catcher.CatcherIdle", "",
              BlendAlong("catchSideBlend", {crouch(-kGloveTravel), crouch(0.0f), crouch(kGloveTravel)}));

    // The member with the ball must come first, since the other has no conditions and would fit in
    // both cases.
    for (const bool hasBall : {true, false}) {
        Motion motion = _library.Get("CatcherGetUp");
        motion.name = hasBall ? "Catcher_GetUp_Ball" : "Catcher_GetUp_NoBall";
        if (hasBall) {
            motion.At(motion.duration, _library.Pose("hands_together"));
        }
        const std::string conditions = hasBall ? "bHasBall" : "";
        StateBuilder state = AddMember("Catcher", motion.name, motion, conditions).Then(kRest, 0.1f);
        // `AddMember` leaves the tag empty. It has to be set before `AddRow`, which copies the tag
        // and the exits into the table.
        state.State().tag = "CatcherGetUp";
        AddRow(state, game::eAnimationGroups::CatcherGetUp, "isCatcherGetUp", conditions);
    }
    _base.FromAnyState("isCatcherGetUp", "Catcher", 0.08f);
}

void DefenseController::AddHandLayers() {
    LayerBuilder hands(_studio, "DynamicHandOverride");
    hands.Settings().weight = 0.0f;
    for (const char* finger : {"Index", "Fingers", "Ring", "Pinky", "Thumb"}) {
        // The mask names only finger joints, so a hand clip leaves the arms and body to the layers
        // below.
        hands.Settings().mask.push_back(fmt::format("joint_{}ALT", finger));
        hands.Settings().mask.push_back(fmt::format("joint_{}ART", finger));
    }
    hands.Add("Free", "", "");
    hands.Add("CloseGlove", "", _studio.Record("CloseGlove"));
    hands.Add("GripBall", "", _studio.Record("GripBall"));
    hands.FromAnyState("handThrow", "Free", 0.05f);
    hands.FromAnyState("handSwitchHands", "GripBall", 0.08f);
    hands.FromAnyState("handCatch", "CloseGlove", 0.05f);
    _graph->layers.push_back(hands.Build());

    // Gameplay raises this layer by its index, 3, after a fumble.
    LayerBuilder fumble(_studio, "Fumble");
    fumble.Settings().weight = 0.0f;
    fumble.Add("LookDown", "", _studio.RecordExpression("LookDown", {{"joint_Neck2", {12.0f, 0.0f, 0.0f}}}));
    // Keep this layer behind the others: its index counts the layers pushed before it, so a new
    // one ahead of it would shift the number that gameplay uses.
    _graph->layers.push_back(fumble.Build());
}

}  // namespace bake
