/*
 * Adds the states that handle the ball: catches, dives, throws, pickoffs and tags, along with
 * getting up afterwards. Most go through `AddMember`, which records the motion, adds the state and
 * adds an entry to its machine; `AddRow` then describes the finished state in the clip table. A
 * trigger leads from any state to a machine, and the machine's entries pick the member by height,
 * side, speed class and the like. Graph and table are filled from the same condition strings, so
 * that both choose alike. The order of the calls is part of the result, since it ranks the entries
 * and the rows.
 */
#include <algorithm>
#include <array>

#include "bake/animation/defense_controller.h"
#include "bake/animation/fielding_motions.h"

namespace bake {

using engine::ToInt;
using game::eAnimationGroups;
using game::eCatchType;

namespace {

// Indexed by "catchHeight", in step with `kHeightNames`. Sides run from -1 to 1 and are read at
// `side + 1`, and speed names are indexed by "iRunningSpeed".
constexpr std::array kHeightPoses = {"catch_ground", "catch_low", "catch_medium", "catch_high", "catch_reach"};
constexpr std::array kHeightNames = {"Ground", "Low", "Medium", "High", "Top"};
constexpr std::array kSideNames = {"Left", "Middle", "Right"};
constexpr std::array kSpeedNames = {"Stand", "Jog", "Run"};
constexpr int kSpeedClasses = 3;
constexpr float kCatchFade = 0.09f;
constexpr float kTagFade = 0.06f;

/// The machines of catches, each entered by a trigger of its own.
const std::map<std::string, std::string> kCatchTriggers = {{"WallCatches", "isWallCatch"},
                                                           {"ForceCatches", "isForceCatch"},
                                                           {"Barehand", "isBarehand"},
                                                           {"MissedCatches", "isMissCatch"},
                                                           {"Catches", "isCatch"}};

// The warning is placed relative to the catch: if the ball arrives at 0.50, "PreCatchBall" falls
// at 0.42 and lasts until the catch. The motion must already have its "CatchBall" event.
Motion JumpMotion(const MotionLibrary& library) {
    constexpr float kWarningSeconds = 0.08f;
    Motion motion = library.Get("Jump");
    return motion.Event(motion.TimeOf("CatchBall") - kWarningSeconds, "PreCatchBall", 0, kWarningSeconds);
}

}  // namespace

// The id serves as clip name, as last step of the state's path and, through `DescribeClip`, as id
// of the row. It must therefore be unique across all machines, because a clip's name is recorded
// once. The entry goes to the end of the machine's list, so the order of calls is the order of
// preference.
StateBuilder DefenseController::AddMember(const std::string& machine, const std::string& id, Motion motion,
                                          const std::string& conditions) {
    motion.name = id;
    _base.Enter(machine, conditions, machine + "." + id);
    return _base.Add(machine + "." + id, "", _studio.Record(motion));
}

// Call it last, once the state has its tag and exits, because the row is a copy. The trigger is
// put before the conditions, as in "isTag, tagHeight == 1, iRunningSpeed == 0"; the machine's
// entries do without it, since the trigger has already led to the machine.
void DefenseController::AddRow(StateBuilder& state, eAnimationGroups group, const std::string& trigger,
                               const std::string& conditions) {
    _table.AddThrowCatchTagData(DescribeClip(_studio, state.State(), group, trigger + ", " + conditions));
}

void DefenseController::AddCatch(const std::string& machine, const std::string& id, Motion motion,
                                 const std::string& conditions) {
    // These facts are read before `motion` is moved away below. The name is still the one from the
    // library here, as `AddMember` sets the id later, so the test for "Jump" holds for both
    // `Catch_Jump` and `WallCatch_Leap`.
    const bool endsOnTheGround = std::ranges::count(motion.events, "CanKneel", &MotionEvent::name) > 0;
    const bool standsStill = motion.strides.empty() && !endsOnTheGround && motion.name != "Jump";
    StateBuilder state = AddMember(machine, id, std::move(motion), conditions).With("AnimationStateEvent");
    state.State().tag = "Catch_RootMotion";
    if (standsStill) {
        // On a base he brings the glove straight down from the catch, without taking the ball out.
        constexpr float kSecureSeconds = 0.06f;
        // Exit moments are shares of the clip, hence the division. With the catch at 0.25 in a
        // clip of 0.80 seconds, the tag may start from 0.31 / 0.80, about 0.39.
        const float secured = (_studio.EventTime(id, "CatchBall") + kSecureSeconds) / _studio.Clip(id).length;
        // The low tag comes first because the next exit asks nothing about height and would fit it
        // as well.
        state.At(secured, "isTagInterrupt, iRunningSpeed == 0, tagHeight == 0", "Tags.Base_TagLow", kTagFade);
        state.At(secured, "isTagInterrupt, iRunningSpeed == 0", "Tags.Base_Tag", kTagFade);
    }
    // For a standing catch this exit is limited to a moving fielder. Without that limit it would
    // also fit at rest, and he could leave for a tag before the glove is secured.
    state.On(standsStill ? "isTagInterrupt, iRunningSpeed > 0" : "isTagInterrupt", "Tags", kTagFade);
    if (endsOnTheGround) {
        // The kneeling exit is conditional and comes first; the unconditional one gets him up
        // otherwise. It is also the one from which `DescribeClip` takes the row's exit time.
        state.Then("LocomotionSS.Idles.Gen_GetUp_KneelIdle", 0.05f, "bShouldKneel").Then("GetUp.FromDive", 0.05f);
    } else {
        state.Then(kRest, 0.18f);
    }
    // `at` throws for a machine that has no trigger in the map, so a new catch machine needs its
    // line there first.
    AddRow(state, eAnimationGroups::Catch, kCatchTriggers.at(machine), conditions);
}

void DefenseController::AddCatches() {
    for (const auto& [machine, trigger] : kCatchTriggers) {
        _base.FromAnyState(trigger, machine, kCatchFade);
    }
    // Requests for these two also say "isCatch", so their rows come first.
    AddWallCatches();
    AddStretchCatches();

    AddGlideCatches();
    AddDives();
    // Asks for nothing but the type, so one jump serves all heights, sides and speeds.
    AddCatch("Catches", "Catch_Jump", JumpMotion(_library), fmt::format("catchType == {}", ToInt(eCatchType::Jumping)));
    for (int height = 0; height <= ToInt(game::eCatchHeight::High); ++height) {
        for (int side = -1; side <= 1; ++side) {
            const CatchShape shape{
                .pose = kHeightPoses[height], .sideways = 0.5f * static_cast<float>(side), .secondsToBall = 0.16f};
            AddCatch("Catches", fmt::format("Comebacker_{}_{}", kHeightNames[height], kSideNames[side + 1]),
                     CatchMotion(_library, shape),
                     fmt::format("catchType == {}, catchHeight == {}, catchSide == {}, iComebacker == 0",
                                 ToInt(eCatchType::Comebacker), height, side));
        }
    }
    // Reaching covers all five heights, the general family only the lower four. A general catch at
    // height 4 therefore passes both families and lands on `Catch_Overhead` below.
    AddReachFamily("CatchReach", ToInt(eCatchType::Reaching), 5, 0.95f);
    AddReachFamily("Catch", ToInt(eCatchType::General), 4, 0.48f);
    AddCatch("Catches", "Catch_Overhead", CatchMotion(_library, {.pose = "catch_reach"}),
             "catchHeight > 3, iRunningSpeed < 3");
    // Without conditions, so it must stay the last member of "Catches"; anything added after it
    // could not be reached through the entries.
    AddCatch("Catches", "Catch_Any", CatchMotion(_library, {.pose = "catch_medium"}), "");

    // Counts down so that the standing clip, which has no conditions, is added last. Counting up,
    // it would take the running catches too.
    for (int speed = kSpeedClasses - 1; speed >= 0; --speed) {
        AddCatch("Barehand", fmt::format("Barehand_{}", kSpeedNames[speed]),
                 CatchMotion(_library, {.pose = "scoop_bare", .speedClass = speed, .secondsToBall = 0.3f}),
                 speed > 0 ? fmt::format("iRunningSpeed == {}", speed) : "");
    }
    AddCatch("MissedCatches", "Miss_CatchReach_UM", CatchMotion(_library, {.pose = "catch_reach", .forward = 0.2f}),
             "");
}

// Makes one clip for each height, side and speed class: 45 for the reaching family and 36 for the
// general one. The conditions are exact in all four values, so the members never compete with one
// another.
void DefenseController::AddReachFamily(const std::string& name, int catchType, int heights, float sideways) {
    // An arm that is already up has less to spare for the sides.
    constexpr std::array kSideShares = {0.9f, 1.0f, 1.0f, 0.8f, 0.45f};
    for (int height = 0; height < heights; ++height) {
        for (int side = -1; side <= 1; ++side) {
            for (int speed = 0; speed < kSpeedClasses; ++speed) {
                // For a high reach this is 0.95 * 0.8 = 0.76 to the side when standing, and 0.7 of
                // that, about 0.53, at a run.
                const float reach = sideways * kSideShares[height];
                // A reaching catch in the middle has no side to stretch to, so part of its reach
                // goes forward: 0.95 * 0.42, about 0.4, at low height.
                const bool lunges = side == 0 && catchType == ToInt(eCatchType::Reaching);
                const CatchShape shape{.pose = kHeightPoses[height],
                                       .sideways = reach * static_cast<float>(side) * (speed > 0 ? 0.7f : 1.0f),
                                       .forward = lunges ? reach * 0.42f : 0.0f,
                                       .speedClass = speed,
                                       .secondsToBall = height == 0 ? 0.3f : 0.25f};
                AddCatch(
                    "Catches",
                    fmt::format("{}_{}_{}_{}", name, kHeightNames[height], kSideNames[side + 1], kSpeedNames[speed]),
                    CatchMotion(_library, shape),
                    fmt::format("catchType == {}, catchHeight == {}, catchSide == {}, iRunningSpeed == {}", catchType,
                                height, side, speed));
            }
        }
    }
}

void DefenseController::AddWallCatches() {
    const auto add = [&](const std::string& name, const CatchShape& shape, const std::string& conditions) {
        AddCatch("WallCatches", "WallCatch_" + name, CatchMotion(_library, shape), conditions);
    };
    add("OverLow_Left", {.pose = "catch_medium", .sideways = -0.9f}, "iWallDistance == 0, iWallCatchSide == -1");
    // Names no side, so it takes whatever the entry before it left, the middle included. Swapped
    // with that entry, it would take the left side as well.
    add("OverLow_Right", {.pose = "catch_medium", .sideways = 0.9f}, "iWallDistance == 0");
    add("OverLow_Run", {.pose = "catch_medium", .forward = 0.4f, .speedClass = 1}, "iWallDistance == 3");
    add("Carom", {.pose = "catch_medium", .speedClass = 1}, "iWallDistance == 4");
    add("AtWall", {.pose = "catch_high", .speedClass = 1}, "iWallDistance == 2");
    // The last resort of this machine. Distances 0, 2, 3 and 4 are used up above, so a distance of
    // 1 ends here.
    AddCatch("WallCatches", "WallCatch_Leap", JumpMotion(_library), "");
}

void DefenseController::AddStretchCatches() {
    struct Band {
        const char* name;
        const char* heights;
        float ballHeight;
        float ballAhead;
    };
    constexpr Band kBands[] = {{"Scoop", "catchHeight < 1", 0.16f, 1.1f},
                               {"Low", "catchHeight == 1", 0.65f, 1.2f},
                               {"Medium", "catchHeight == 2", 1.2f, 1.15f},
                               {"High", "catchHeight > 2", 1.7f, 0.8f}};
    for (const Band& band : kBands) {
        for (int side = -1; side <= 1; ++side) {
            // Sideways, up and ahead of the fielder. A high ball on the left is at (-0.45, 1.7,
            // 0.8): the higher the band, the less he can stretch forward, as the last column of
            // the table shows for this one.
            const engine::Vec3 ball(0.45f * static_cast<float>(side), band.ballHeight, band.ballAhead);
            AddCatch("ForceCatches", fmt::format("ForceCatch_{}_{}", band.name, kSideNames[side + 1]),
                     StretchCatchMotion(_library, ball),
                     fmt::format("catchType == {}, {}, catchSide == {}, iRunningSpeed < 3", ToInt(eCatchType::ForceOut),
                                 band.heights, side));
        }
    }
    // Points to a state that is already there, for requests that fit no band or side. It adds no
    // row, so the table knows this clip only under its own conditions.
    _base.Enter("ForceCatches", "", "ForceCatches.ForceCatch_Medium_Middle");
}

void DefenseController::AddGlideCatches() {
    struct Sector {
        const char* name;
        float bearing;
        float from;
        float to;
    };
    // The first that fits is taken, so the sectors may overlap.
    constexpr Sector kSectors[] = {{"Forward", 0, -45, 45},
                                   {"Right", 90, 44, 135},
                                   {"Left", -90, -135, -44},
                                   {"BackRight", 160, 134, 181},
                                   {"BackLeft", -160, -181, -134}};
    // The bounds are strict, and the overlaps close the gaps: exactly 45 fails Forward but fits
    // Right, which starts at 44. The outer bounds of 181 and -181 let a full 180 through on either
    // side.
    for (const Sector& sector : kSectors) {
        Motion motion = CatchMotion(_library, {.pose = "catch_high", .secondsToBall = 0.4f});
        // The movement fades out by 0.6 seconds, later than the ball's arrival at 0.4, so he is
        // still gliding as he catches.
        motion.At(0.0f, Channel::Move, {1.5f, sector.bearing, 0.0f})
            .At(0.6f, Channel::Move, {0.0f, sector.bearing, 0.0f});
        // Besides covering the glide with steps, this keeps `AddCatch` from treating the motion as
        // a standing catch, since that test asks for no strides.
        motion.strides.push_back({0.0f, 0.62f, Stride::Style::Shuffle});
        AddCatch("Catches", fmt::format("GlideCatch_{}", sector.name), motion,
                 fmt::format("isFlyballGlideCatch, catchType == {}, catchHeight > 2, iRunningSpeed < 3, "
                             "flyballCatchAngle > {}, flyballCatchAngle < {}",
                             ToInt(eCatchType::FlyballGlide), sector.from, sector.to));
    }
}

void DefenseController::AddDives() {
    constexpr std::array kBallHeights = {0.14f, 0.6f};
    constexpr float kSidewaysDegrees = 30.0f;
    for (int height = 0; height < std::ssize(kBallHeights); ++height) {
        // The side turns the dive by 30 degrees, and `more` narrows the conditions beyond type,
        // height and speed.
        const auto add = [&](const std::string& name, int speed, int side, const std::string& more) {
            AddCatch("Catches", fmt::format("Dive_{}_{}", kHeightNames[height], name),
                     DiveMotion(_library, kBallHeights[height], speed, kSidewaysDegrees * static_cast<float>(side)),
                     fmt::format("catchType == {}, catchHeight == {}, iRunningSpeed == {}{}", ToInt(eCatchType::Diving),
                                 height, speed, more));
        };
        // The sideways dives must precede the loop: its standing dive has the same conditions
        // without a side and would take them over. Running dives go straight ahead whatever the
        // side.
        add("Left", 0, -1, ", catchSide == -1");
        add("Right", 0, 1, ", catchSide == 1");
        for (int speed = 0; speed < kSpeedClasses; ++speed) {
            add(kSpeedNames[speed], speed, 0, "");
        }
    }
}

void DefenseController::AddGettingUp() {
    _base.Add("GetUp.FromDive", "", _studio.Record("GetUp")).Then(kRest, 0.15f).With("GetUp");
    _base.Add("GetUp.FromKnees", "", _studio.Record("RiseFromKnees"))
        .Then(kRest, 0.15f)
        .With("GetUp")
        .With("GetUpKnees");
    // Dives lead here when "bShouldKneel" is set. The "getUp" trigger raises him early, and
    // otherwise he rises when the clip ends.
    _base.Add("LocomotionSS.Idles.Gen_GetUp_KneelIdle", "", _studio.Record("KneelIdle"))
        .On("getUp", "GetUp.FromKnees", 0.1f)
        .Then("GetUp.FromKnees", 0.05f)
        .With("CanGetUpFromKnees");
}

void DefenseController::AddThrows() {
    constexpr std::array kByDistance = {"ThrowUnderhand", "ThrowShort", "ThrowMedium", "ThrowLong"};
    constexpr float kThrowFade = 0.09f;
    // Adds the state alone; `addListed` adds the row as well. Pickoffs use this one directly and
    // so have no row in the table.
    const auto add = [&](const std::string& machine, const std::string& id, Motion motion,
                         const std::string& conditions) {
        StateBuilder state = AddMember(machine, id, std::move(motion), conditions).Then(kRest, 0.03f);
        state.State().tag = "Throwing";
        return state;
    };
    const auto addListed = [&](const std::string& id, Motion motion, const std::string& conditions) {
        StateBuilder state = add("Throws", id, std::move(motion), conditions);
        AddRow(state, eAnimationGroups::Throw, "isThrow", conditions);
    };
    // The index is the value of "throwDistance". Four distances, eight angles and two gaits give
    // 64 throws, with names such as `ThrowShort_-90_Run`.
    for (int distance = 0; distance < std::ssize(kByDistance); ++distance) {
        for (const int angle : {0, 45, -45, 90, -90, 135, -135, -180}) {
            for (const bool moving : {false, true}) {
                // One running clip, made at the speed of class 1, serves every class above 0,
                // hence the comparison with ">".
                addListed(fmt::format("{}_{}_{}", kByDistance[distance], angle, moving ? "Run" : "Stand"),
                          ThrowMotion(_library, kByDistance[distance], static_cast<float>(angle),
                                      moving ? SpeedOfClass(1) : 0.0f),
                          fmt::format("throwDistance == {}, throwAngle == {}, iRunningSpeed {} 0", distance, angle,
                                      moving ? ">" : "=="));
            }
        }
    }
    // After a dive the game asks for a half turn to the right.
    addListed("Throw_180", ThrowMotion(_library, "ThrowMedium", 180.0f, 0.0f), "throwAngle == 180");
    // Catches the combinations that the grid lacks, such as an angle of 30, and must stay behind
    // every other throw.
    addListed("Throw_Any", ThrowMotion(_library, "ThrowMedium", 0.0f, 0.0f), "");
    _base.FromAnyState("isThrow", "Throws", kThrowFade);
    _base.FromAnyState("isThrowAnyState", "Throws", kThrowFade);

    // These have one clip each, so a trigger leads straight to the state and no entry has to
    // choose.
    for (const auto& [trigger, motion] :
         {std::pair("isKneelThrow", "KneelThrow"), {"isFlipThrow", "FlipThrow"}, {"isFakeThrow", "FakeThrow"}}) {
        const std::string path = fmt::format("OtherThrows.{}", motion);
        _base.Add(path, "Throwing", _studio.Record(motion)).Then(kRest, 0.03f);
        _base.FromAnyState(trigger, path, 0.14f);
    }

    // From the rubber, first base lies to a right-hander's left.
    add("Pickoffs", "Pickoff_Second", ThrowMotion(_library, "ThrowShort", -180.0f, 0.0f, "pitch_set"),
        "pickoffTarget == 1");
    add("Pickoffs", "Pickoff_Third", ThrowMotion(_library, "ThrowShort", 90.0f, 0.0f, "pitch_set"),
        "pickoffTarget == 2");
    // Has no conditions and so comes last: every target other than 1 and 2 means a throw to first.
    add("Pickoffs", "Pickoff_First", ThrowMotion(_library, "ThrowShort", -90.0f, 0.0f, "pitch_set"), "");
    _base.FromAnyState("isPickoff", "Pickoffs", kThrowFade);
}

void DefenseController::AddTags() {
    // The game starts a tag this long before the touch.
    constexpr float kLowSeconds = 0.22f;
    constexpr float kMediumSeconds = 0.12f;
    // The machine decides the trigger in the row: "isTag" for `Tags` and "isTagAbsorb" for the
    // other.
    const auto add = [&](const std::string& machine, const std::string& name, bool low, int speed) {
        const std::string conditions = fmt::format("tagHeight == {}, iRunningSpeed == {}", low ? 0 : 1, speed);
        const Motion motion =
            TagMotion(_library, low ? "tag_low" : "tag_high", low ? kLowSeconds : kMediumSeconds, speed);
        StateBuilder state =
            AddMember(machine, fmt::format("{}_{}", name, kSpeedNames[speed]), motion, conditions).Then(kRest, 0.15f);
        state.State().tag = "Tagging";
        AddRow(state, eAnimationGroups::Tag, machine == "Tags" ? "isTag" : "isTagAbsorb", conditions);
    };
    // The last row that fits is chosen, so a sliding runner gets a low tag.
    for (const bool low : {false, true}) {
        for (int speed = 0; speed < kSpeedClasses; ++speed) {
            add("Tags", low ? "TagLow" : "Tag", low, speed);
        }
    }
    // Only the high tag at speed classes 1 and 2 has a clip of its own here. The rest falls back
    // to `Tag_Stand` in the other machine, by the entry below.
    add("AbsorbTags", "TagAbsorb", false, 1);
    add("AbsorbTags", "TagAbsorb", false, 2);
    _base.Enter("Tags", "", "Tags.Tag_Stand");
    _base.Enter("AbsorbTags", "", "Tags.Tag_Stand");
    // These two get no entry, because standing catches name them directly. Their paths must match
    // the strings in `AddCatch`.
    for (const bool low : {false, true}) {
        Motion motion = TagMotion(_library, low ? "tag_low" : "tag_high", low ? kLowSeconds : kMediumSeconds, 0);
        // The same touch at speed 0 has already been recorded as `TagLow_Stand` or `Tag_Stand`; a
        // name of its own keeps this clip apart from it.
        motion.name = low ? "Base_TagLow" : "Base_Tag";
        StateBuilder state = _base.Add("Tags." + motion.name, "Tagging", _studio.Record(motion)).Then(kRest, 0.15f);
        AddRow(state, eAnimationGroups::Tag, "isTagInterrupt",
               fmt::format("tagHeight == {}, iRunningSpeed == 0", low ? 0 : 1));
    }

    _base.FromAnyState("isTag", "Tags", kTagFade);
    _base.FromAnyState("isTagAbsorb", "AbsorbTags", kTagFade);
    _base.FromAnyState("isTagAbsorbInterrupt", "AbsorbTags", kTagFade);
    // Not from any state, because each catch decides for itself.
    for (engine::AnimatorState& state : _base.States()) {
        // Catches are known by the tag that `AddCatch` sets, and they already have their own exits
        // for this trigger. A further exit here would let a standing catch break off before the
        // ball is secured.
        if (state.tag != "Catch_RootMotion") {
            StateBuilder(state, 1.0f).On("isTagInterrupt", "Tags", kTagFade);
        }
    }
}

}  // namespace bake
