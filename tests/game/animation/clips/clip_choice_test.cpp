/*
 * Checks how a clip is picked: conditions are judged against a request, and the first fitting clip
 * of a group is taken from a table. The tests build small clips with CatchClip and ThrowClip, ask
 * the table, and compare its quick, remembered answers with a plain walk of the same list. They
 * compare addresses, so an equal clip held by another table does not pass. The later tests cover
 * what surrounds that choice: the release point, pitch deliveries, packed catch keys, the
 * controller tree cache, home run and base approach tunables, and signature controllers. Apart
 * from the signature controllers, whose cache is static, each test builds its own data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/animator_graph.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/clips/animation_hash_lookup.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/animation/signature/signature_players.h"
#include "game/animation/types/controller_tree_cache.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Mode = AnimationCondition::eConditionMode;
using ClipChoice = EngineTest;

// The conditions stay in the order given. A clip with no conditions fits any request of its group,
// which several tests use as the fallback clip.
ThrowCatchTagData CatchClip(std::string id, std::vector<AnimationCondition> conditions) {
    ThrowCatchTagData clip;
    clip.Id = std::move(id);
    clip.Group = eAnimationGroups::Catch;
    clip.conditionsList = std::move(conditions);
    return clip;
}

// Each condition is judged as the only one of a clip, so the result of ValidateConditions is the
// result of that one condition.
TEST_F(ClipChoice, ConditionsAreJudgedAgainstTheRequest) {
    const ConditionsList request = TransitionConditionsData(eCatchRunSpeed::Jog, eCatchHeight::Medium, eCatchSide::Left,
                                                            eCatchType::Reaching, false, false, false, false, 0.0f)
                                       .GetConditionsList();
    // The numbers follow from the request: Left is -1, Jog is 1, and Medium is above 1 but not
    // below 2. Not every name behaves like a plain value. Equals 7 holds for random and
    // iComebacker although no argument of the request is 7, and iWallHeight fails even Greater -5.
    const std::pair<AnimationCondition, bool> cases[] = {
        {{Mode::If, "isCatch", 0}, true},
        {{Mode::If, "isBarehand", 0}, false},
        {{Mode::IfNot, "isWallCatch", 0}, true},
        {{Mode::IfNot, "isCatch", 0}, false},
        {{Mode::IfNot, "isForceCatch", 0}, false},
        {{Mode::Equals, "catchSide", -1}, true},
        {{Mode::Greater, "catchHeight", 1}, true},
        {{Mode::Less, "catchHeight", 2}, false},
        {{Mode::Greater, "iWallHeight", -5}, false},
        {{Mode::NotEqual, "iRunningSpeed", 1}, false},
        {{Mode::Equals, "random", 7}, true},
        {{Mode::Equals, "iComebacker", 7}, true},
    };
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(CatchClip("", {condition}).ValidateConditions(request), holds) << condition.ToString();
    }
}

// Fractions are compared as they stand: an equality holds only for the very same number, and the modes that only ask
// whether a parameter is set never hold for a value.
TEST_F(ClipChoice, AFractionalConditionComparesItsValueExactly) {
    struct Case {
        Mode mode;
        float value;
        bool holds;
    };
    // The threshold is 10 in each case. 10.000001f is the very next float above 10, so the two
    // cases that use it show that no tolerance is applied: Equals already fails there and NotEqual
    // already holds. Greater and Less are strict, since both fail at 10 itself.
    const Case cases[] = {
        {Mode::Greater, 10.5f, true},   {Mode::Greater, 10.0f, false},      {Mode::Less, 9.5f, true},
        {Mode::Less, 10.0f, false},     {Mode::Equals, 10.0f, true},        {Mode::Equals, 10.000001f, false},
        {Mode::NotEqual, 10.0f, false}, {Mode::NotEqual, 10.000001f, true}, {Mode::None, 10.0f, false},
        {Mode::If, 10.0f, false},       {Mode::IfNot, 10.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationCondition(c.mode, "flyballCatchAngle", 10.0f).EvaluateFloat(c.value), c.holds)
            << engine::EnumName(c.mode) << " " << c.value;
    }

    // The threshold of the other kind is read all the same, with an error.
    ExpectError("Getting IntThreshold for an AnimationCondition that is IsFloat!");
    // The 2.5f makes this a condition of the float kind, and storing an int threshold does not
    // change that kind. This is why reading the 4 back still reports the error expected above.
    AnimationCondition fraction(Mode::Less, "flyballCatchAngle", 2.5f);
    fraction.SetIntThreshold(4);
    EXPECT_EQ(fraction.IntThreshold(), 4);
}

// Two clips are the same clip when they hold the same conditions in any order and the same timings and reach; the
// turn of the hand after the clip is allowed a rounding.
TEST_F(ClipChoice, ClipsAndConditionsAreEqualByWhatTheyHold) {
    // Hash codes are compared only for equal conditions. Unequal ones may share a hash, so nothing
    // is asked about theirs.
    const AnimationCondition angle(Mode::Greater, "flyballCatchAngle", 12.5f);
    EXPECT_EQ(angle, AnimationCondition(Mode::Greater, "flyballCatchAngle", 12.5f));
    EXPECT_EQ(angle.GetHashCode(), AnimationCondition(Mode::Greater, "flyballCatchAngle", 12.5f).GetHashCode());
    EXPECT_NE(angle, AnimationCondition(Mode::Greater, "flyballCatchAngle", 12.500001f));
    EXPECT_NE(angle, AnimationCondition(Mode::Less, "flyballCatchAngle", 12.5f));
    EXPECT_NE(angle, AnimationCondition(Mode::Greater, "flyBall", 12.5f));
    EXPECT_NE(AnimationCondition(Mode::Equals, "catchType", 1), AnimationCondition(Mode::Equals, "catchType", 2));

    ThrowCatchTagData clip = CatchClip("Catch_Dive_L", {{Mode::If, "isCatch", 0}, {Mode::Equals, "catchType", 2}});
    clip.EventTime = 0.4f;
    clip.FielderToJointTranslationAfterAnimation = {0.5f, 1.0f, 0.8f};
    ThrowCatchTagData same = clip;
    // The copy now differs in the order of its conditions and by a millionth in x, yet it must be
    // equal and have the same hash. A hash that depended on the order, or on the exact bits of x,
    // would give equal clips different codes and break lookups in hashed containers.
    std::ranges::reverse(same.conditionsList);
    same.FielderToJointTranslationAfterAnimation.x += 1e-6f;
    EXPECT_EQ(clip, same);
    EXPECT_EQ(clip.GetHashCode(), same.GetHashCode());

    // Every change is made to a fresh copy, so each check below sees exactly one difference from
    // the original clip and the checks can stand in any order.
    const auto differs = [&](auto&& change) {
        ThrowCatchTagData other = clip;
        change(other);
        return !(clip == other);
    };
    EXPECT_TRUE(differs([](ThrowCatchTagData& other) { other.EventTime = 0.41f; }));
    // A thousandth is beyond the tolerance, while the millionth added above is within it. The
    // allowed rounding therefore lies between the two.
    EXPECT_TRUE(differs([](ThrowCatchTagData& other) { other.FielderToJointTranslationAfterAnimation.z += 1e-3f; }));
    // Entry 1 is the catchType condition, whose threshold goes from 2 to 3 while its name and mode
    // stay the same.
    EXPECT_TRUE(differs([](ThrowCatchTagData& other) { other.conditionsList[1].SetIntThreshold(3); }));
    EXPECT_TRUE(differs([](ThrowCatchTagData& other) { other.conditionsList.pop_back(); }));
    // What the clip carries but no one compares leaves it the same clip.
    EXPECT_FALSE(differs([](ThrowCatchTagData& other) { other.Duration = 9.0f; }));
}

TEST_F(ClipChoice, TheFirstValidClipOfTheGroupWins) {
    // The request is empty. The clip "throw" has no conditions and would fit, but its group is
    // changed to Throw below; "wall" asks for a flag the request does not carry. That leaves
    // "first" and "second", which both fit, and the earlier one is taken.
    std::vector clips = {CatchClip("throw", {}), CatchClip("wall", {{Mode::If, "isWallCatch", 0}}),
                         CatchClip("first", {}), CatchClip("second", {})};
    clips[0].Group = eAnimationGroups::Throw;
    EXPECT_EQ(AnimationData::GetAnimationData(clips, {}, eAnimationGroups::Catch)->Id, "first");
    EXPECT_EQ(AnimationData::GetAnimationData(clips, {}, eAnimationGroups::Tag), nullptr);
}

// Every throw clip starts with the same two conditions, isThrow and an exact distance, and the
// given ones are added behind them. A clip can thus be found only at its own distance.
ThrowCatchTagData ThrowClip(std::string id, int distance, std::vector<AnimationCondition> conditions) {
    ThrowCatchTagData clip;
    clip.Id = std::move(id);
    clip.Group = eAnimationGroups::Throw;
    clip.conditionsList = {{Mode::If, "isThrow", 0}, {Mode::Equals, "throwDistance", distance}};
    clip.conditionsList.insert(clip.conditionsList.end(), conditions.begin(), conditions.end());
    return clip;
}

// The table remembers its answers by request; each must stay the answer of a walk down the whole list, also once the
// list has grown, and a copy of the table must answer from its own clips.
TEST_F(ClipChoice, ARememberedThrowIsTheFirstThatAWalkOfTheListFinds) {
    // The order of the list matters. At distance 0 a speed of 2 takes "short_running", and only
    // because it stands before "short", which would fit too; speeds 0 and 1 fall through to
    // "short". At distance 2, angle 0 fits neither of the two clips that name an angle.
    AnimationData table;
    table.AddThrowCatchTagDataList({
        ThrowClip("pitch", 0, {{Mode::If, "isPitch", 0}}),
        ThrowClip("short_running", 0, {{Mode::Greater, "iRunningSpeed", 1}}),
        ThrowClip("short", 0, {}),
        ThrowClip("long_stopping", 2, {{Mode::If, "isStopping", 0}}),
        ThrowClip("long_left", 2, {{Mode::Equals, "throwAngle", -1}}),
        ThrowClip("long_pitcher", 2, {{Mode::If, "isPitcher", 0}, {Mode::Equals, "throwAngle", 1}}),
    });
    // This is the reference answer: the static search reads the list from the start each time and
    // uses nothing the table has remembered.
    const auto walk = [](const AnimationData& data, const ConditionsList& request) {
        return AnimationData::GetAnimationData(data.DataList(), request, eAnimationGroups::Throw);
    };
    // Runs through 5 x 3 x 3 x 2 x 2 = 180 requests. Each is handed over in two forms, as a list
    // of conditions and as a call that passes the bare values, so that both ways of asking can be
    // held against the same walk. Distances -1, 1 and 3 have no clip in the table, so misses are
    // covered as well.
    const auto everyRequest = [](auto&& check) {
        for (int distance = -1; distance <= 3; ++distance) {
            for (int angle = -1; angle <= 1; ++angle) {
                for (int speed = 0; speed <= 2; ++speed) {
                    for (const bool isPitcher : {false, true}) {
                        for (const bool isStopping : {false, true}) {
                            check(AnimationData::GetTransitionConditionsValues(speed, distance, angle, isPitcher,
                                                                               isStopping),
                                  [=](const AnimationData& data) {
                                      return data.FirstThrowClipFor(speed, distance, angle, isPitcher, isStopping);
                                  });
                        }
                    }
                }
            }
        }
    };
    // Counts the requests that have a clip. Without the check at the end, the comparisons would
    // also pass if every answer were null.
    int found = 0;
    everyRequest([&](const ConditionsList& request, const auto& throwFor) {
        const ThrowCatchTagData* expected = walk(table, request);
        found += expected != nullptr ? 1 : 0;
        // Asked twice on purpose: the first call may have to search, the second can come from
        // memory, and both must give the same address. The Catch question further down uses the
        // same request, so an answer remembered for Throw must not be given for another group.
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Throw), expected);
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Throw), expected);
        EXPECT_EQ(throwFor(table), expected);
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Catch), nullptr);
    });
    EXPECT_GT(found, 0);

    // A far throw had no clip; once one is added it is found, and every address still points into the grown list.
    const ConditionsList far = AnimationData::GetTransitionConditionsValues(0, 3, 0, false, false);
    // This question makes the table answer "none" before the clip exists. If that answer were kept
    // when the list grows, the new clip would never be found.
    ASSERT_EQ(table.FirstClipFor(far, eAnimationGroups::Throw), nullptr);
    table.AddThrowCatchTagData(ThrowClip("far", 3, {}));
    // An ASSERT rather than an EXPECT, because the next line reads through the pointer and must
    // not run when it is null.
    ASSERT_NE(table.FirstClipFor(far, eAnimationGroups::Throw), nullptr);
    EXPECT_EQ(table.FirstClipFor(far, eAnimationGroups::Throw)->Id, "far");

    // The copy is made after the table has answered many requests. Had it taken over remembered
    // addresses, they would point at the clips of the first table, and the comparison with a walk
    // of the copy would fail.
    const AnimationData copy = table;
    everyRequest([&](const ConditionsList& request, const auto& throwFor) {
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Throw), walk(table, request));
        EXPECT_EQ(copy.FirstClipFor(request, eAnimationGroups::Throw), walk(copy, request));
        EXPECT_EQ(throwFor(copy), walk(copy, request));
    });

    // The request for the far throw was answered with a clip just before. Clearing has to drop
    // that answer together with the clips, or the table would hand out the address of a clip that
    // is gone.
    table.Clear();
    EXPECT_EQ(table.FirstClipFor(far, eAnimationGroups::Throw), nullptr);
}

/// Catch requests of every speed, height and side, diving or not, forced or not, and gliding at a few angles.
std::vector<ConditionsList> CatchRequests() {
    // Gives 3 x 3 x 3 x 2 x 2 = 108 combinations with five requests each, one without a glide and
    // four with, so 540 in all.
    std::vector<ConditionsList> requests;
    for (const eCatchRunSpeed speed : {eCatchRunSpeed::Stand, eCatchRunSpeed::Jog, eCatchRunSpeed::Run}) {
        for (const eCatchHeight height : {eCatchHeight::Ground, eCatchHeight::Medium, eCatchHeight::Reaching}) {
            for (const eCatchSide side : {eCatchSide::Left, eCatchSide::Middle, eCatchSide::Right}) {
                for (const eCatchType type : {eCatchType::General, eCatchType::Diving}) {
                    for (const bool isForced : {false, true}) {
                        requests.push_back(
                            TransitionConditionsData(speed, height, side, type, false, isForced, false, false, 0.0f)
                                .GetConditionsList());
                        // The angles are meant for thresholds at -10 and 10: -20 lies below both,
                        // 0 between them and 20 above both. -15 comes last, after the others, so
                        // that a second angle on the left side is asked once other answers have
                        // been given.
                        for (const float glideAngle : {-20.0f, 0.0f, 20.0f, -15.0f}) {
                            requests.push_back(TransitionConditionsData(speed, height, side, type, false, isForced,
                                                                        false, true, glideAngle)
                                                   .GetConditionsList());
                        }
                    }
                }
            }
        }
    }
    return requests;
}

// Catch requests are remembered too, but for those that carry the glide's angle, which may be any number: a glide
// asked at one angle and then at another gets the clip of each angle.
TEST_F(ClipChoice, ARememberedCatchIsTheFirstThatAWalkOfTheListFinds) {
    AnimationData table;
    // The glide clips stand first and "any" last, since the first fit wins. With "any" in front, a
    // glide request that also counts as a catch would never reach its own clip.
    table.AddThrowCatchTagDataList({
        CatchClip("glide_left", {{Mode::If, "isFlyballGlideCatch", 0}, {Mode::Less, "flyballCatchAngle", -10.0f}}),
        CatchClip("glide_right", {{Mode::If, "isFlyballGlideCatch", 0}, {Mode::Greater, "flyballCatchAngle", 10.0f}}),
        CatchClip("dive", {{Mode::Equals, "catchType", engine::ToInt(eCatchType::Diving)}}),
        CatchClip("high_running", {{Mode::Greater, "catchHeight", 1}, {Mode::Greater, "iRunningSpeed", 1}}),
        CatchClip("left", {{Mode::Equals, "catchSide", -1}, {Mode::IfNot, "isForceCatch", 0}}),
        CatchClip("any", {{Mode::If, "isCatch", 0}}),
    });
    int found = 0;
    for (const ConditionsList& request : CatchRequests()) {
        const ThrowCatchTagData* expected =
            AnimationData::GetAnimationData(table.DataList(), request, eAnimationGroups::Catch);
        found += expected != nullptr ? 1 : 0;
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Catch), expected);
        EXPECT_EQ(table.FirstClipFor(request, eAnimationGroups::Catch), expected);
    }
    EXPECT_GT(found, 0);

    // The requests made here differ in nothing but the angle. -30 is below -10 and takes
    // "glide_left", 30 is above 10 and takes "glide_right". The third question returns to the
    // first angle after the other answer has been given.
    const auto glide = [](float angle) {
        return TransitionConditionsData(eCatchRunSpeed::Run, eCatchHeight::Medium, eCatchSide::Middle,
                                        eCatchType::General, false, false, false, true, angle)
            .GetConditionsList();
    };
    EXPECT_EQ(table.FirstClipFor(glide(-30.0f), eAnimationGroups::Catch)->Id, "glide_left");
    EXPECT_EQ(table.FirstClipFor(glide(30.0f), eAnimationGroups::Catch)->Id, "glide_right");
    EXPECT_EQ(table.FirstClipFor(glide(-30.0f), eAnimationGroups::Catch)->Id, "glide_left");
}

// The solver asks for catches by their kinds alone; the answer must be that of the whole request, also for a clip
// added later, and a copy of the table must answer from its own clips.
TEST_F(ClipChoice, ACatchAskedByItsKindsIsTheClipOfItsWholeRequest) {
    AnimationData table;
    table.AddThrowCatchTagDataList({
        CatchClip("dive", {{Mode::Equals, "catchType", engine::ToInt(eCatchType::Diving)}}),
        CatchClip("high_running", {{Mode::Greater, "catchHeight", 1}, {Mode::Greater, "iRunningSpeed", 1}}),
        CatchClip("left", {{Mode::Equals, "catchSide", -1}, {Mode::IfNot, "isForceCatch", 0}}),
        CatchClip("any", {{Mode::If, "isCatch", 0}}),
    });
    // Calls the check for 3 x 3 x 3 x 3 x 2 x 2 = 324 combinations. The order of the six values is
    // shared with walk and FirstCatchClipFor, because the checks below pass them on as a pack; a
    // change of order in one has to be made in all three.
    const auto everyCatch = [](auto&& check) {
        for (const eCatchRunSpeed speed : {eCatchRunSpeed::Stand, eCatchRunSpeed::Jog, eCatchRunSpeed::Run}) {
            for (const eCatchHeight height : {eCatchHeight::Ground, eCatchHeight::Medium, eCatchHeight::Reaching}) {
                for (const eCatchSide side : {eCatchSide::Left, eCatchSide::Middle, eCatchSide::Right}) {
                    for (const eCatchType type : {eCatchType::General, eCatchType::Reaching, eCatchType::Diving}) {
                        for (const bool isBarehanded : {false, true}) {
                            for (const bool isForced : {false, true}) {
                                check(speed, height, side, type, isBarehanded, isForced);
                            }
                        }
                    }
                }
            }
        }
    };
    // Builds the whole request behind the six kinds. The remaining flags are false and the angle
    // is 0, so these are requests without a glide, and that is what FirstCatchClipFor is held to.
    const auto walk = [](const AnimationData& data, eCatchRunSpeed speed, eCatchHeight height, eCatchSide side,
                         eCatchType type, bool isBarehanded, bool isForced) {
        const TransitionConditionsData request(speed, height, side, type, isBarehanded, isForced, false, false, 0.0f);
        return AnimationData::GetAnimationData(data.DataList(), request.GetConditionsList(), eAnimationGroups::Catch);
    };
    int found = 0;
    int bareFound = 0;
    everyCatch([&](auto... kinds) {
        const ThrowCatchTagData* expected = walk(table, kinds...);
        found += expected != nullptr ? 1 : 0;
        EXPECT_EQ(table.FirstCatchClipFor(kinds...), expected);
        EXPECT_EQ(table.FirstCatchClipFor(kinds...), expected);
    });
    EXPECT_GT(found, 0);

    // A bare hand asks for no plain catch, and had no clip until one is added.
    table.AddThrowCatchTagData(CatchClip("bare", {{Mode::If, "isBarehand", 0}}));
    // Copied before the table is asked again, so the copy has to find the added clip by itself.
    const AnimationData copy = table;
    everyCatch([&](auto... kinds) {
        const ThrowCatchTagData* expected = walk(table, kinds...);
        // "bare" stands last in the list, so it is the answer only when the earlier clips do not
        // fit; a barehanded dive, for instance, still takes "dive". The count makes sure that some
        // requests do reach it.
        bareFound += expected != nullptr && expected->Id == "bare" ? 1 : 0;
        EXPECT_EQ(table.FirstCatchClipFor(kinds...), expected);
        EXPECT_EQ(copy.FirstCatchClipFor(kinds...), walk(copy, kinds...));
    });
    EXPECT_GT(bareFound, 0);

    table.Clear();
    EXPECT_EQ(table.FirstCatchClipFor(eCatchRunSpeed::Run, eCatchHeight::Ground, eCatchSide::Middle,
                                      eCatchType::General, false, false),
              nullptr);
}

// The clip stores the hand's offset for a thrower who faces along z: 2.0 x (0.6, 0.8) is 1.2 to
// the side and 1.6 ahead. Facing right, the 1.6 ahead goes to x, giving 11.6, and the 1.2 to the
// side is taken from z, giving 18.8. The height is JointHeight as it stands. With the last
// argument false the side is mirrored, so z becomes 20 + 1.2 = 21.2.
TEST_F(ClipChoice, TheReleasePointTurnsWithTheThrower) {
    ThrowCatchTagData clip;
    clip.FielderToBallDirection = {0.6f, 0.0f, 0.8f};
    clip.AnimationRadiusXZ = 2.0f;
    clip.JointHeight = 1.5f;
    const engine::Vec3 point = AnimationData::ReleasePoint(clip, {10.0f, 20.0f}, engine::kRight);
    EXPECT_LT(engine::Distance(point, {11.6f, 1.5f, 18.8f}), 1e-4f);
    const engine::Vec3 leftHanded = AnimationData::ReleasePoint(clip, {10.0f, 20.0f}, engine::kRight, false);
    EXPECT_LT(engine::Distance(leftHanded, {11.6f, 1.5f, 21.2f}), 1e-4f);
}

TEST_F(ClipChoice, ADeliveryIsChosenByPitchTypeWindupAndPitcher) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->parameters = {{"pitchType", engine::ParameterKind::Int}, {"iWindup", engine::ParameterKind::Int}};
    graph->layers.emplace_back().states.resize(2);
    graph->layers[0].states[0].path = "Pitcher.PitcherIdle";
    graph->layers[0].states[1].path = "Pitcher.Delivery";
    graph->Compile();
    engine::Node* node = engine::CreateNode("Pitcher");
    auto* bridge = node->AddComponent<AnimatorBridge>();
    bridge->SetAnimator(node->AddComponent<engine::Animator>());
    bridge->SetController(graph);

    // Reuses CatchClip and then moves the clip to the Throw group. The player id stays 0 unless a
    // signature clip names its owner.
    const auto pitch = [](std::string id, std::vector<AnimationCondition> conditions, int playerId = 0) {
        ThrowCatchTagData clip = CatchClip(std::move(id), std::move(conditions));
        clip.Group = eAnimationGroups::Throw;
        clip.PlayerId = playerId;
        return clip;
    };
    AnimationData generic;
    generic.AddThrowCatchTagDataList({
        pitch("watch", {{Mode::If, "isPitch", 0}, {Mode::Equals, "iWatchBallTurn", 42}}),
        pitch("windup", {{Mode::If, "isPitch", 0}, {Mode::Equals, "iWindup", 1}}),
        pitch("plain", {{Mode::If, "isPitch", 0}}),
    });
    // Windup is 1 and no pitch type is set yet. In the idle state "watch" is passed over even
    // though its 42 equals the id asked for, and "windup" is the first clip that fits.
    bridge->SetInt(DefAnimHelper::iWindupHash, 1);
    bridge->Play(DefAnimHelper::PitcherIdleStateHash);
    EXPECT_EQ(generic.FindPitch(*bridge, 42)->Id, "windup");
    // Away from the idle the animator no longer looks at the windup.
    bridge->Play(engine::AnimatorHash("Base Layer.Pitcher.Delivery"));
    EXPECT_EQ(generic.FindPitch(*bridge, 42)->Id, "plain");
    // With a pitch type set, the id is matched with iWatchBallTurn: 42 takes "watch", while 7 does
    // not fit it and goes on to "windup". The windup counts again here, although the animator is
    // still in the delivery state.
    bridge->SetInt(DefAnimHelper::PitchTypeHash, 5);
    EXPECT_EQ(generic.FindPitch(*bridge, 42)->Id, "watch");
    EXPECT_EQ(generic.FindPitch(*bridge, 7)->Id, "windup");

    AnimationData signature;
    signature.SignatureControllerType = eSignatureAnimationControllers::PlayerController_Signature_Pitching;
    // In a signature table the clip has to belong to the player. "other" has no conditions and
    // comes first, but it is player 7's, so 42 gets "own". Player 9 owns no clip and gets null
    // instead of the first one.
    signature.AddThrowCatchTagDataList({pitch("other", {}, 7), pitch("own", {{Mode::If, "isBarehand", 0}}, 42)});
    EXPECT_EQ(signature.FindPitch(*bridge, 42)->Id, "own");
    EXPECT_EQ(signature.FindPitch(*bridge, 9), nullptr);
}

TEST_F(ClipChoice, AGlideNeedsBothOfItsAngles) {
    // Greater gives the lower angle and Less the upper one. With only the lower one present, the
    // result is empty and the error names the clip by its id.
    ThrowCatchTagData clip = CatchClip("glide", {{Mode::Greater, "flyballCatchAngle", -30.0f}});
    ExpectError("Could not find the max flyball catch angle for glide");
    EXPECT_FALSE(clip.GetTransitionFlyballCatchAngles());
    // This threshold is given as an int, unlike the -30.0f above, and must still come back as the
    // angle 45.0.
    clip.conditionsList.emplace_back(Mode::Less, "flyballCatchAngle", 45);
    EXPECT_EQ(clip.GetTransitionFlyballCatchAngles()->MaxAngle, 45.0f);
}

TEST_F(ClipChoice, CatchKeysSpreadRangesAndListExactClipsFirst) {
    auto data = std::make_shared<AnimationData>();
    const AnimationCondition diving(Mode::Equals, "catchType", 2);
    // "range" allows heights 2 and 3, so it belongs under two keys. "exact" is added after it but
    // must come first where both fit. No height is above 3 and below 2 at once, so "crossed" fits
    // no height, yet it still counts in the list of diving clips.
    data->AddThrowCatchTagDataList({
        CatchClip("range", {diving,
                            {Mode::Greater, "catchHeight", 1},
                            {Mode::Less, "catchHeight", 4},
                            {Mode::Equals, "iRunningSpeed", 0}}),
        CatchClip("exact", {diving, {Mode::Equals, "catchHeight", 2}}),
        CatchClip("crossed", {diving, {Mode::Greater, "catchHeight", 3}, {Mode::Less, "catchHeight", 2}}),
        CatchClip("left", {{Mode::Equals, "catchSide", -1}}),
    });
    auto* lookup = engine::CreateNode("Lookup")->AddComponent<AnimationHashLookup>();
    // The data is set before the frame runs, and the lookups are asked only after it.
    lookup->handednessData = {data};
    RunFrames(1);

    constexpr auto kTable = AnimationHashLookup::eHashTables::RightHanded;
    // The catch type counts 4096, the height 1024 and the side 16384. Diving at height 2 is 2 x
    // 4096 + 2 x 1024 = 10240, which both clips fit; height 3 gives 11264, which only "range"
    // fits. The left side alone is -1 x 16384.
    EXPECT_EQ(lookup->GetAnimationFromHashCode(10240, kTable)->Id, "exact");
    EXPECT_EQ(lookup->GetAnimationFromHashCode(11264, kTable)->Id, "range");
    EXPECT_EQ(lookup->GetAnimationFromHashCode(-16384, kTable)->Id, "left");
    EXPECT_EQ(lookup->GetCatchTypeDataList(eCatchType::Diving, kTable).size(), 3u);
    EXPECT_TRUE(lookup->GetCatchTypeDataList(eCatchType::FlyballGlide, kTable).empty());
}

// The terms of a key overlap and are added, not or-ed: a high catch or a left side spills into the fields above.
TEST(CatchKeys, ARequestIsPackedLikeTheClipsItShouldFind) {
    struct Case {
        const char* name;
        ConditionsList request;
        int key;
    };
    // Height 4 gives 4 x 1024 = 4096, the same key as catch type 1, so different requests can
    // share a key. The wall catch and the comebacker are counted by being present: a 0 still adds
    // 1 << 17, and a 5 adds just 1. An unknown name adds nothing.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"a wall catch counts whatever its value", {{"isWallCatch", 0}}, 1 << 17},
        {"a comebacker too", {{"iComebacker", 5}}, 1},
        {"diving at height two", {{"catchType", 2}, {"catchHeight", 2}, {"iRunningSpeed", 0}, {"catchSide", 0}}, 10240},
        {"height four reads as a catch type", {{"catchHeight", 4}}, 1 << 12},
        {"the left side borrows from above", {{"catchSide", -1}, {"catchType", 0}}, -16384},
        {"a name that is no term", {{"catchAngle", 3}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationHashLookup::GenerateCatchHashCode(c.request), c.key) << c.name;
    }
    // With every term at 1 none spills into another, so the sum, 251029, shows the place of each
    // of the ten terms. Moving a single one changes the total.
    EXPECT_EQ(
        AnimationHashLookup::GetCatchKeyCode(1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
        (1 << 17) + (1 << 16) + (1 << 15) + (1 << 14) + (1 << 12) + (1 << 10) + (1 << 7) + (1 << 4) + (1 << 2) + 1);
}

TEST_F(ClipChoice, TheTreeCachePrefersOwnStatesAndCountsVariantsAtAnyDepth) {
    ControllerTreeCache cache;
    // Walk_01 and Walk_02 share the number 1, and the root's own state wins over the nested one.
    // The hidden state still counts as a variant, so "Walk" gives 3: one in the root, one in Inner
    // and one in Deep.
    cache.SetControllerCache(
        {"Root", {{"Walk_01", 1}}, {{"Inner", {{"Walk_02", 1}}, {{"Deep", {{"Walk_03", 3}, {"Run", 4}}}}}}});
    EXPECT_EQ(cache.GetState(1)->Name, "Walk_01");
    EXPECT_EQ(cache.GetState(4)->Name, "Run");
    EXPECT_EQ(cache.GetState(5), nullptr);
    EXPECT_EQ(cache.GetStateMatchCount("Walk"), 3);
}

TEST_F(ClipChoice, TheTreeCacheTakesTheEarlierMachinesStateAndKeepsEachCountItGave) {
    ControllerTreeCache cache;
    // Both nested machines hold a state numbered 7 and the root has none, so the order of the
    // machines decides.
    cache.SetControllerCache({"Root", {{"Idle", 1}}, {{"First", {{"Catch_01", 7}}}, {"Second", {{"Catch_02", 7}}}}});
    EXPECT_EQ(cache.GetState(7)->Name, "Catch_01");
    EXPECT_EQ(cache.GetStateMatchCount(""), 3);
    EXPECT_EQ(cache.GetStateMatchCount("Catch"), 2);

    // A count once given stands for the life of the cache; a text not asked before is counted on the tree as it is.
    cache.SetControllerCache({"Root", {{"Idle", 1}}, {}});
    EXPECT_EQ(cache.GetStateMatchCount(""), 3);
    // Both Catch states of the first tree contain this text, but it was not asked while that tree
    // was set. It is counted on the new tree, which holds only Idle.
    EXPECT_EQ(cache.GetStateMatchCount("Catch_0"), 0);
}

TEST_F(ClipChoice, HomeRunVariantsAreDrawnByWeight) {
    AnimationConstants constants;
    EXPECT_EQ(constants.GetHRVeerValue(0.5f), -1);
    constants.HomerunVeerPercentages = {0.25f, 0.25f, 0.5f};
    // The weights add up to the limits 0.25, 0.5 and 1.0. A value equal to a limit belongs to the
    // next variant, so 0.25 gives 1. Values outside the range, like -0.1, and 1.0 itself end at
    // the last variant. Without weights, as checked before, the answer is -1.
    for (const auto& [value, variant] : {std::pair(0.0f, 0), {0.25f, 1}, {0.75f, 2}, {1.0f, 2}, {-0.1f, 2}}) {
        EXPECT_EQ(constants.GetHRVeerValue(value), variant) << value;
    }
    // One variant: base 1 has its own distance of 4, other bases use 3. An index outside the list
    // gives 0.
    constants.HomerunApproachBaseDistances = {{{{1, 4.0f}}, 3.0f}};
    EXPECT_EQ(constants.GetHRApproachBaseDistance(0, 1), 4.0f);
    EXPECT_EQ(constants.GetHRApproachBaseDistance(0, 2), 3.0f);
    EXPECT_EQ(constants.GetHRApproachBaseDistance(-1, 1), 0.0f);
}

TEST_F(ClipChoice, AnApproachMissingFromOneEntryOfABaseIsFoundInTheNext) {
    BaseApproachTunables tunables;
    // Each entry is filled before the next one is added, since growing the list may move the
    // entries and leave earlier references dangling.
    BaseApproachTypeData& first = tunables.BaseApproachData.emplace_back();
    first.BaseType = eBaseType::ke_SecondBase;
    first.MatchTargetData = {{.ApproachType = eApproachType::Slide, .TargetNormalizedTimeAdvance = 0.4f}};
    BaseApproachTypeData& other = tunables.BaseApproachData.emplace_back();
    other.BaseType = eBaseType::ke_ThirdBase;
    other.MatchTargetData = {{.ApproachType = eApproachType::Dive, .TargetNormalizedTimeAdvance = 0.3f}};
    BaseApproachTypeData& second = tunables.BaseApproachData.emplace_back();
    second.BaseType = eBaseType::ke_SecondBase;
    second.MatchTargetData = {{.ApproachType = eApproachType::Slide, .TargetNormalizedTimeAdvance = 0.9f},
                              {.ApproachType = eApproachType::Dive, .TargetNormalizedTimeAdvance = 0.6f}};
    second.PickoffMatchTargetData = {{.PickoffApproachType = ePickoffApproachType::Dive, .TargetNormalizedTime = 0.5f}};

    AnimationConstants constants;
    // The field is reached by its name through reflection, so renaming it breaks this test when it
    // runs and not when it is built.
    engine::Reflected::Of(constants).FindField("_approachBaseTunables").Set(tunables);
    // Slide is in both entries for second base, and the earlier 0.4 wins over 0.9. Dive is missing
    // from the first of them, so the search goes on; it must skip the 0.3 of third base and reach
    // 0.6.
    EXPECT_EQ(
        constants.GetApproachDataForBase(eBaseType::ke_SecondBase, eApproachType::Slide)->TargetNormalizedTimeAdvance,
        0.4f);
    EXPECT_EQ(
        constants.GetApproachDataForBase(eBaseType::ke_SecondBase, eApproachType::Dive)->TargetNormalizedTimeAdvance,
        0.6f);
    EXPECT_EQ(constants.GetApproachDataForBase(eBaseType::ke_FirstBase, eApproachType::Slide), nullptr);
    EXPECT_EQ(constants.GetPickoffApproachDataForBase(eBaseType::ke_SecondBase, ePickoffApproachType::Dive)
                  ->TargetNormalizedTime,
              0.5f);
    EXPECT_EQ(constants.GetPickoffApproachDataForBase(eBaseType::ke_ThirdBase, ePickoffApproachType::Dive), nullptr);
}

TEST_F(ClipChoice, ASignatureControllerIsLoadedOnceAndAgainAfterTheCacheIsCleared) {
    // Takes whichever pitcher comes first in the shipped table, so the test does not depend on a
    // particular id. It needs that table to have at least one entry.
    const int pitcher = SignaturePlayers::Shipped().PitchingIdles().begin()->first;
    const auto first = SignatureControllers::GetDefenseSignatureControllerForPlayer(pitcher);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SignatureControllers::GetDefenseSignatureControllerForPlayer(pitcher), first);
    constexpr int kNobody = -7;
    // Asked twice so that a miss is also checked on a repeated question, when an earlier answer
    // may already be stored.
    EXPECT_EQ(SignatureControllers::GetDefenseSignatureControllerForPlayer(kNobody), nullptr);
    EXPECT_EQ(SignatureControllers::GetDefenseSignatureControllerForPlayer(kNobody), nullptr);

    SignatureControllers::ClearCache();
    // The controller obtained earlier must stay usable after the cache has let go of it, because a
    // figure may still be playing it.
    EXPECT_FALSE(first->layers.empty());
    EXPECT_NE(SignatureControllers::GetDefenseSignatureControllerForPlayer(pitcher), nullptr);
    // The cache is static and outlives the test, so it is emptied again for the tests that follow.
    SignatureControllers::ClearCache();
}

TEST_F(ClipChoice, ControllerNamesPickTheirTables) {
    // The left-handed name leads to the right-handed table; both hands share one.
    EXPECT_EQ(ControllerConversionUtil::GetDefensiveMapping("PlayerController_Defense_LH"),
              eDefensiveAnimationControllers::PlayerController_Defense_RH);
    // The word Defense is not enough for a defensive table: a signature name holds it too and must
    // give Unknown here, while GetSignatureMapping takes the same name for a pitcher's.
    EXPECT_EQ(ControllerConversionUtil::GetDefensiveMapping("DefenseSignatureController_7"),
              eDefensiveAnimationControllers::Unknown);
    EXPECT_EQ(ControllerConversionUtil::GetSignatureMapping("DefenseSignatureController_7"),
              eSignatureAnimationControllers::PlayerController_Signature_Pitching);
    EXPECT_EQ(ControllerConversionUtil::GetSignatureMapping("OffenseSignatureController_7"),
              eSignatureAnimationControllers::PlayerController_Signature_Batting);
    // A name that holds both words is a pitcher's.
    EXPECT_EQ(ControllerConversionUtil::GetSignatureMapping("OffenseDefenseController"),
              eSignatureAnimationControllers::PlayerController_Signature_Pitching);
    // The words are told apart by case.
    EXPECT_EQ(ControllerConversionUtil::GetSignatureMapping("playercontroller_defense"),
              eSignatureAnimationControllers::Unknown);
    EXPECT_EQ(ControllerConversionUtil::GetDefensiveMapping("playercontroller_defense"),
              eDefensiveAnimationControllers::Unknown);
}

}  // namespace
}  // namespace game
