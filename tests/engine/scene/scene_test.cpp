/*
 * Exercises the scene tree: the order of component hooks, destruction at once or at the end of the
 * frame, world transforms and their versions, pose sources, searches by class and by tag, and
 * content stamps. Witness components write their hooks into a list that the Scene fixture owns,
 * and the tests compare it with the expected sequence. Turner drives rotations through PoseSource.
 * The transform tests mix writes and reads on purpose, since what was read before a move must not
 * decide what is read after it.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/lifetime/event.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Notes its hooks, and does something in one of them.
class Witness : public Component {
public:
    using Action = std::function<void(Witness&)>;

    // An empty hook name matches none of the names given to Note(), so a witness made with the
    // list alone never calls its empty action.
    explicit Witness(Calls& calls, std::string hook = {}, Action action = {})
        : _calls(calls), _hook(std::move(hook)), _action(std::move(action)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // No override: it runs only when a test connects it to an Event.
    void OnSignal() { Note("handler"); }

    // The first wait puts the "routine" note into a later step than the start of the routine.
    // "resumed" is reached only if the routine is still alive after that note, whose action may
    // have destroyed the node.
    Routine Linger() {
        co_await NextFrame();
        Note("routine");
        co_await NextFrame();
        Note("resumed");
    }

private:
    void Note(const std::string& hook) {
        // The action runs before the note. Whatever it sets off is therefore listed ahead of this
        // hook, an action that throws leaves no note, and one that destroys its own node still
        // needs the node's name afterwards.
        if (hook == _hook) {
            _action(*this);
        }
        _calls.push_back(GetNode().Name() + " " + hook);
    }

    // Borrowed from the test, so the list has to outlive every witness.
    Calls& _calls;
    std::string _hook;
    Action _action;
};

class Scene : public EngineTest {
protected:
    // A derived destructor runs before the members go, so hooks that stopping sets off still find
    // the list of calls.
    ~Scene() override { Stop(); }

    // Takes the list and empties it in one step, so the next expectation sees only what came
    // after.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(Scene, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Node> a = CreateNode("a");
    a->AddComponent<Witness>(calls);
    // The component is created and enabled inside AddComponent, before its order is set, so -1
    // puts b ahead of a only from the start hooks on.
    CreateNode("b")->AddComponent<Witness>(calls)->SetOrder(-1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "b enable"));

    // Asked for twice, the destruction still gives one disable and one destroy, and both come
    // after the node's start, update and late update of that frame.
    Destroy(a.Get());
    Destroy(a.Get());
    RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("b start", "a start", "b update", "a update", "b late", "a late", "a disable",
                                         "a destroy"));
    EXPECT_FALSE(a);
}

TEST_F(Scene, CreationWaitsUntilTheNodeIsFirstActive) {
    Node* parent = CreateNode("parent");
    parent->SetActive(false);
    CreateNode("shown", parent)->AddComponent<Witness>(calls);
    Node* never = CreateNode("never", parent);
    never->AddComponent<Witness>(calls);
    // This node was never active, so its witness notes neither a creation nor a destruction.
    Destroy(never);
    RunFrame();
    parent->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("shown create", "shown enable"));
}

TEST_F(Scene, ANodeMayDestroyItselfFromAnywhere) {
    for (const char* where :
         {"create", "enable", "start", "update", "late", "handler", "routine", "disable", "destroy"}) {
        SCOPED_TRACE(where);
        calls.clear();
        const Ref<Node> root = CreateNode("root");
        // Inactive at first, so that the witness gets its create and enable hooks from the
        // SetActive below, when the reference to it and the signal are already in place.
        root->SetActive(false);
        // The action destroys the parent, and with it the node whose hook is still running.
        const Ref<Witness> witness =
            CreateNode("a", root)->AddComponent<Witness>(calls, where, [root](Witness&) { DestroyNow(root.Get()); });
        Event<> signal;
        signal.Add(witness.Get(), &Witness::OnSignal);

        root->SetActive(true);
        // The create and enable cases may have destroyed the witness already.
        if (witness) {
            witness->StartRoutine(witness->Linger());
        }
        RunFrame();
        signal.Raise();
        // For the disable and destroy cases this call is what first sets off the hook, so the tree
        // is destroyed again from within its own destruction.
        Destroy(witness.Get());
        RunFrames(2);

        EXPECT_FALSE(root);
        // One destroy note, however the destruction was entered. The counts below show that no
        // object or routine is carried into the next round.
        EXPECT_EQ(std::ranges::count(calls, "a destroy"), 1);
        EXPECT_EQ(CountObjects(), ObjectCounts{});
        EXPECT_EQ(RunningRoutineCount(), 0);
    }
}

TEST_F(Scene, TheFrameGoesOnAfterAnExceptionInAHook) {
    // Using an empty reference throws. The throw comes before the note, so "a update" is missing
    // from the list below, while a still gets its late update.
    CreateNode("a")->AddComponent<Witness>(calls, "update", [](Witness&) { Ref<Node>()->SetActive(false); });
    CreateNode("b")->AddComponent<Witness>(calls);
    // This frame takes the start hooks, which would otherwise lead the list.
    RunFrame();
    calls.clear();

    ExpectError("Witness::OnUpdate on \"a\"");
    RunFrame();
    EXPECT_THAT(calls, ElementsAre("b update", "a late", "b late"));
}

TEST_F(Scene, AComponentSwitchedOffDuringTheUpdatesMissesItsTurn) {
    Ref<Witness> second;
    // The reference is captured while still empty, and is filled on the next line, before a frame
    // can run the action.
    CreateNode("a")->AddComponent<Witness>(calls, "update", [&](Witness&) { second->SetEnabled(false); });
    second = CreateNode("b")->AddComponent<Witness>(calls);
    calls.clear();
    RunFrame();
    // b starts with a, but is disabled inside a's update and so gets neither an update nor a late
    // update. Its "disable" stands before "a update" because the action precedes the note.
    EXPECT_THAT(calls, ElementsAre("a start", "b start", "b disable", "a update", "a late"));
}

TEST_F(Scene, HooksThatSwitchOnOrDestroyOtherTreesMidWalkLeaveTheWalkWhole) {
    Node* inner = CreateNode("inner");
    inner->SetActive(false);
    CreateNode("i1", inner)->AddComponent<Witness>(calls);
    CreateNode("i2", inner)->AddComponent<Witness>(calls);
    Node* doomed = CreateNode("doomed");
    CreateNode("d1", doomed)->AddComponent<Witness>(calls);
    CreateNode("d2", doomed)->AddComponent<Witness>(calls);
    Node* outer = CreateNode("outer");
    outer->SetActive(false);
    // The inner tree is switched on while the outer one is being walked, so the notes of i1 and i2
    // fall between "o1 create" and "o1 enable".
    CreateNode("o1", outer)->AddComponent<Witness>(calls, "enable", [inner](Witness&) { inner->SetActive(true); });
    CreateNode("o2", outer)->AddComponent<Witness>(calls, "destroy", [doomed](Witness&) { DestroyNow(doomed); });
    CreateNode("o3", outer)->AddComponent<Witness>(calls);
    calls.clear();

    outer->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("o1 create", "i1 create", "i1 enable", "i2 create", "i2 enable", "o1 enable",
                                         "o2 create", "o2 enable", "o3 create", "o3 enable"));
    // Takes the start and update hooks out of the way before the destruction is watched.
    RunFrame();
    calls.clear();

    // Each node is disabled and destroyed before its next sibling is touched. The doomed tree goes
    // in the middle of o2's destruction, and the walk must still come back to o3.
    DestroyNow(outer);
    EXPECT_THAT(TakeCalls(), ElementsAre("o1 disable", "o1 destroy", "o2 disable", "d1 disable", "d1 destroy",
                                         "d2 disable", "d2 destroy", "o2 destroy", "o3 disable", "o3 destroy"));
}

TEST_F(Scene, WorldTransformsFollowEveryAncestor) {
    Node* body = CreateNode("body");
    Node* hand = CreateNode("hand", CreateNode("arm", body));
    hand->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(hand->Position(), Vec3(0, 0, 1));

    body->SetLocalPose({5, 0, 0}, FromEuler(0, 90, 0), Vec3(2));
    // The turn carries the hand's offset from z to x, the scale doubles it, and the body adds 5: 5
    // + 2 = 7.
    EXPECT_LT(Distance(hand->Position(), {7, 0, 0}), 1e-4f);
    // Without a second argument the node keeps its place in the world, so moving the body
    // afterwards no longer touches the hand.
    hand->SetParent(nullptr);
    body->SetPosition(kZero);
    EXPECT_LT(Distance(hand->Position(), {7, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(hand->Forward(), kRight), 1e-4f);
    // A node below its own child would close a loop, so the call has to throw.
    EXPECT_ANY_THROW(body->SetParent(body->Find("arm")));
}

TEST_F(Scene, AMoveReachesEveryNodeBelowItWhateverWasReadBetween) {
    Node* root = CreateNode("root");
    Node* arm = CreateNode("arm", root);
    Node* hand = CreateNode("hand", arm);
    Node* glove = CreateNode("glove", hand);
    Node* cap = CreateNode("cap", root);
    for (Node* node : {arm, hand, glove, cap}) {
        node->SetLocalPosition({0, 1, 0});
    }
    EXPECT_EQ(glove->Position(), Vec3(0, 3, 0));
    // Kept for the last line: the root moves in between, so the cap must have another version by
    // then.
    const uint32_t capVersion = cap->WorldVersion();

    // Moved twice with only the middle of the line read between: the second move still reaches the glove.
    root->SetLocalPosition({1, 0, 0});
    // Reading only the arm leaves the hand and the glove unread since the first move, so the
    // second move meets a line that is partly up to date.
    EXPECT_EQ(arm->Position(), Vec3(1, 1, 0));
    root->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(glove->Position(), Vec3(2, 3, 0));

    // A node moved below one moved later, and read in neither order.
    hand->SetLocalPosition({0, 2, 0});
    arm->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(glove->Position(), Vec3(2, 3, 1));
    hand->SetLocalPosition({0, 1, 0});
    hand->SetLocalPosition({0, 3, 0});
    // Of the hand's two moves only the last counts: 3 from the hand and 1 from the glove make 4.
    EXPECT_EQ(glove->Position(), Vec3(2, 4, 1));

    // What hangs beside the moves keeps its matrix and its version; what hangs below them does not.
    const uint32_t gloveVersion = glove->WorldVersion();
    arm->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(cap->Position(), Vec3(2, 1, 0));
    EXPECT_NE(glove->WorldVersion(), gloveVersion);
    // Both writes repeat the values already held, so the places stay as they are.
    root->SetLocalPosition({2, 0, 0});
    arm->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(cap->Position(), Vec3(2, 1, 0));
    // Two readings with no write between them must give one version.
    const uint32_t stillVersion = glove->WorldVersion();
    EXPECT_EQ(glove->WorldVersion(), stillVersion);
    EXPECT_EQ(glove->Position(), Vec3(2, 4, 2));
    EXPECT_NE(cap->WorldVersion(), capVersion);
}

TEST_F(Scene, AWorldScaleFollowsEveryAncestorWhateverWasReadBetweenAndTheTreeItIsMovedTo) {
    Node* body = CreateNode("body");
    Node* arm = CreateNode("arm", body);
    Node* hand = CreateNode("hand", arm);
    body->SetLocalScale(Vec3(2));
    arm->SetLocalScale({1, 3, 1});
    hand->SetLocalScale(Vec3(0.5f));
    // The scales multiply axis by axis: on y, 2 * 3 * 0.5 = 3.
    EXPECT_EQ(hand->WorldScale(), Vec3(1, 3, 1));

    // Scaled above, with only the middle of the line read between, and by a whole pose given at once.
    body->SetLocalScale(Vec3(4));
    EXPECT_EQ(arm->WorldScale(), Vec3(4, 12, 4));
    arm->SetLocalScale({1, 1, 2});
    // The body's new scale and the arm's arrive together at a hand that was read under neither: on
    // z, 4 * 2 * 0.5 = 4.
    EXPECT_EQ(hand->WorldScale(), Vec3(2, 2, 4));
    body->SetLocalPose({1, 0, 0}, kNoRotation, Vec3(1));
    EXPECT_EQ(hand->WorldScale(), Vec3(0.5f, 0.5f, 1));

    Node* stand = CreateNode("stand");
    stand->SetLocalScale(Vec3(6));
    // With false the node keeps its local scale of 0.5 and takes its world scale from the new
    // parent: 6 * 0.5 = 3.
    hand->SetParent(stand, false);
    EXPECT_EQ(hand->WorldScale(), Vec3(3));
    hand->SetParent(nullptr, false);
    EXPECT_EQ(hand->WorldScale(), Vec3(0.5f));
}

TEST_F(Scene, APoseGivenAgainBitForBitLeavesTheMatricesBelowAsTheyAre) {
    Node* model = CreateNode("model", CreateNode("figure"));
    Node* hand = CreateNode("hand", model);
    hand->SetLocalPosition({0, 1, 0});
    const Quat turn = AngleAxis(90.0f, kUp);
    model->SetLocalPose({1, 0, 2}, turn, Vec3(2));
    // The hand's offset lies along the axis of the turn, so it is only doubled: 0 + 2 * 1 = 2 on
    // y.
    EXPECT_LT(Distance(hand->Position(), {1, 2, 2}), 1e-5f);
    const uint32_t version = hand->WorldVersion();

    // The same pose written again must not renew the version, or everything kept by version below
    // it would be worked out again.
    model->SetLocalPose({1, 0, 2}, turn, Vec3(2));
    EXPECT_EQ(hand->WorldVersion(), version);
    // Equal as numbers but not as bits: a matrix of its own.
    model->SetLocalPose({1, -0.0f, 2}, turn, Vec3(2));
    EXPECT_NE(hand->WorldVersion(), version);
    model->SetLocalPose({1, 0, 3}, turn, Vec3(2));
    EXPECT_LT(Distance(hand->Position(), {1, 2, 3}), 1e-5f);
}

TEST_F(Scene, AWorldMatrixIsTheFullProductOfTheParentsAndTheLocalOneBitForBit) {
    struct Case {
        Vec3 parentPosition;
        Quat parentRotation;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // Mirrored and turned by half turns, the columns hold zeros of both signs, which the product must keep as it
    // gives them.
    const Case cases[] = {
        {{1, 2, 3}, kNoRotation, {0, 0, 0}, kNoRotation, {-1, 1, 1}},
        {{-1, 0, -2}, AngleAxis(180.0f, kUp), {0, -0.0f, 1}, kNoRotation, {1, -1, -1}},
        {{4, -5, 6}, AngleAxis(90.0f, kRight), {2, 0, -3}, AngleAxis(-90.0f, kForward), {0.5f, -2, 3}},
        {{0, 0, 0}, Quat(0.5f, -0.5f, 0.5f, -0.5f), {-0.0f, 1, 0}, AngleAxis(180.0f, kRight), {-1, -1, -1}},
    };
    Node* parent = CreateNode("parent");
    Node* child = CreateNode("child", parent);
    for (const Case& test : cases) {
        parent->SetLocalPose(test.parentPosition, test.parentRotation, kOne);
        child->SetLocalPose(test.position, test.rotation, test.scale);
        // The parent has no scale of its own here. However the child's matrix is worked out, it
        // must round as this general product does and give zeros of the same sign.
        const Mat4 expected = parent->WorldMatrix() * ComposeMatrix(test.position, test.rotation, test.scale);
        // A comparison of floats would take 0.0 and -0.0 for equal, so the bytes are compared. The
        // parent's x differs from case to case and names the one that failed.
        EXPECT_EQ(std::memcmp(&child->WorldMatrix(), &expected, sizeof(Mat4)), 0) << test.parentPosition.x;
    }
}

TEST_F(Scene, ANodeMovedToAnotherParentIsPlacedByItWhateverTheVersionsOfBoth) {
    // Two parents read as often as each other have the same world version.
    Node* first = CreateNode("first");
    Node* second = CreateNode("second");
    first->SetLocalPosition({1, 0, 0});
    second->SetLocalPosition({0, 5, 0});
    // A child that knew its parent's state by version alone would take the second parent for the
    // first and stay where it was.
    EXPECT_EQ(first->WorldVersion(), second->WorldVersion());
    Node* ball = CreateNode("ball", first);
    Node* seam = CreateNode("seam", ball);
    ball->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(seam->Position(), Vec3(1, 0, 1));

    // With false the local place (0, 0, 1) is kept, so the ball moves to the second parent, and
    // the seam below it has to follow.
    ball->SetParent(second, false);
    EXPECT_EQ(ball->Position(), Vec3(0, 5, 1));
    EXPECT_EQ(seam->Position(), Vec3(0, 5, 1));
    second->SetLocalPosition({0, 6, 0});
    EXPECT_EQ(seam->Position(), Vec3(0, 6, 1));
    // The former parent moves, and nothing that left it may follow.
    first->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(seam->Position(), Vec3(0, 6, 1));

    ball->SetParent(nullptr, false);
    EXPECT_EQ(seam->Position(), Vec3(0, 0, 1));
    // With true the world place is kept. The first parent stands at x 3, so the ball's local x
    // becomes -3, and the parent's move to 4 below brings the seam to x 1.
    ball->SetParent(first, true);
    EXPECT_EQ(seam->Position(), Vec3(0, 0, 1));
    first->SetLocalPosition({4, 0, 0});
    EXPECT_EQ(seam->Position(), Vec3(1, 0, 1));
}

/// Turns the nodes that it poses about the up axis, by the turn it was last given.
class Turner final : public PoseSource {
public:
    // Leaves no node pointing at a source that is gone. It clears the source of every node it ever
    // posed, so a source set there later is cleared as well, and the nodes must outlive the
    // Turner.
    ~Turner() {
        for (Node* node : _posed) {
            node->SetPoseSource(nullptr);
        }
    }

    void Pose(Node& node) {
        node.SetPoseSource(this);
        _posed.push_back(&node);
    }

    // The angle is stored before MoveOn() announces the change, so a PoseNode() call that follows
    // finds the new one.
    void TurnTo(float degrees) {
        _degrees = degrees;
        MoveOn();
    }

    void PoseNode(Node& node) override { node.SetLocalRotation(AngleAxis(_degrees, kUp)); }

private:
    std::vector<Node*> _posed;
    float _degrees = 0.0f;
};

TEST_F(Scene, AWorldTransformFollowsThePosesAboveItAndTheTreeItIsMovedTo) {
    Node* body = CreateNode("body");
    Node* arm = CreateNode("arm", body);
    Node* hand = CreateNode("hand", arm);
    Node* glove = CreateNode("glove", hand);
    hand->SetLocalPosition({0, 0, 1});
    glove->SetLocalPosition({0, 0, 1});
    Turner shoulder;
    Turner wrist;
    shoulder.Pose(*arm);
    EXPECT_LT(Distance(glove->Position(), {0, 0, 2}), 1e-4f);

    // A pose that moves on moves what hangs below it, posed or not, and leaves the rest as found.
    shoulder.TurnTo(90);
    // Both offsets of 1 now point along x, as the arm stands above the hand and the glove.
    EXPECT_LT(Distance(glove->Position(), {2, 0, 0}), 1e-4f);
    wrist.Pose(*hand);
    wrist.TurnTo(-90);
    // The hand stands at (1, 0, 0), and its own -90 cancels the arm's 90, so the glove's offset
    // points along z again.
    EXPECT_LT(Distance(glove->Position(), {1, 0, 1}), 1e-4f);
    shoulder.TurnTo(0);
    // Now the hand is at (0, 0, 1) and only the wrist turns, which lays the glove's offset along
    // -x.
    EXPECT_LT(Distance(glove->Position(), {-1, 0, 1}), 1e-4f);
    EXPECT_LT(Distance(body->Position(), kZero), 1e-4f);

    // A node read in one tree and moved to another, whose count of moves may be the same, is read there afresh.
    Node* stand = CreateNode("stand");
    stand->SetLocalPosition({0, 3, 0});
    Node* ball = CreateNode("ball", body);
    ball->SetLocalPosition({0, 1, 0});
    EXPECT_LT(Distance(ball->Position(), {0, 1, 0}), 1e-4f);
    ball->SetParent(stand, false);
    EXPECT_LT(Distance(ball->Position(), {0, 4, 0}), 1e-4f);
    // From an unposed tree to a place below two sources: the glove at (-1, 0, 1) plus the ball's
    // offset of 1 upwards.
    ball->SetParent(glove, false);
    EXPECT_LT(Distance(ball->Position(), {-1, 1, 1}), 1e-4f);
    wrist.TurnTo(0);
    EXPECT_LT(Distance(ball->Position(), {0, 1, 2}), 1e-4f);
}

TEST_F(Scene, AChainPosedJointByJointFromTheTopFollowsEachSourceThatItIsGivenAndLeft) {
    const auto makeChain = [](std::vector<Node*>& joints) {
        // Each new joint hangs below the last one, 1 further along z, until there are four. With
        // the glove the straight chain reaches z 5.
        for (Node* above = CreateNode("figure"); joints.size() < 4; above = joints.back()) {
            joints.push_back(CreateNode("joint", above));
            joints.back()->SetLocalPosition({0, 0, 1});
        }
        Node* glove = CreateNode("glove", joints.back());
        glove->SetLocalPosition({0, 0, 1});
        return glove;
    };
    // One chain is taken over from the top and read between, as a figure's tree is while its animator takes it over;
    // the other from the bottom, unread.
    std::vector<Node*> fromTop;
    std::vector<Node*> fromBottom;
    Node* topGlove = makeChain(fromTop);
    Node* bottomGlove = makeChain(fromBottom);
    EXPECT_LT(Distance(topGlove->Position(), {0, 0, 5}), 1e-4f);
    Turner body;
    for (std::size_t index = 0; index < fromTop.size(); ++index) {
        // Taken over from the top, this chain has posed joints above unposed ones at every
        // reading. The other is taken over in the opposite order and never read until the end.
        body.Pose(*fromTop[index]);
        topGlove->Position();
        body.Pose(*fromBottom[fromBottom.size() - 1 - index]);
    }
    const auto expectAt = [&](Vec3 place, const char* when) {
        EXPECT_LT(Distance(topGlove->Position(), place), 1e-4f) << when;
        EXPECT_LT(Distance(bottomGlove->Position(), place), 1e-4f) << when;
    };
    body.TurnTo(90);
    // The offsets head along z, x, -z, -x and z again: four of them close a square, and the
    // glove's own leaves it at z 1.
    expectAt({0, 0, 1}, "each joint a quarter turn");
    {
        Turner wrist;
        // Takes the third joint over from the other source, which still poses the joints around
        // it.
        wrist.Pose(*fromTop[2]);
        wrist.Pose(*fromBottom[2]);
        wrist.TurnTo(0);
        // The headings are now z, x, -z, -z and -x, which end at z -1.
        expectAt({0, 0, -1}, "the third joint straight");
    }
    body.TurnTo(180);
    // The inner source is gone, but the joint keeps the rotation it last had and no longer answers
    // to the body: z, -z, z, z and -z add up to 1.
    expectAt({0, 0, 1}, "the third joint left straight, the others half a turn");
    body.TurnTo(0);
    expectAt({0, 0, 5}, "all straight");
}

TEST_F(Scene, WhatAPosedJointHoldsFollowsBothTheFigureAndThePose) {
    Node* figure = CreateNode("figure");
    Node* arm = CreateNode("arm", figure);
    Node* hand = CreateNode("hand", arm);
    Node* bat = CreateNode("bat", hand);
    hand->SetLocalPosition({0, 0, 1});
    bat->SetLocalPosition({0, 0, 1});
    Turner shoulder;
    shoulder.Pose(*arm);
    EXPECT_LT(Distance(bat->Position(), {0, 0, 2}), 1e-4f);

    // The figure moves while the pose stands still, then both between two readings.
    figure->SetLocalPosition({5, 0, 0});
    // The pose has not moved on, so a matrix kept from the last reading would leave out the
    // figure's 5.
    EXPECT_LT(Distance(bat->Position(), {5, 0, 2}), 1e-4f);
    shoulder.TurnTo(90);
    figure->SetLocalPosition({6, 0, 0});
    // Only the hand is read here. The bat still lacks both the turn and the figure's move when the
    // figure moves once more.
    EXPECT_LT(Distance(hand->Position(), {7, 0, 0}), 1e-4f);
    figure->SetLocalPosition({7, 0, 0});
    EXPECT_LT(Distance(bat->Position(), {9, 0, 0}), 1e-4f);

    // A pose pulled by a reading of the joint's own turn, before anything below it is read.
    shoulder.TurnTo(180);
    // Reading the local rotation takes up the new pose without working out any world place, and
    // the bat must still notice the turn afterwards.
    EXPECT_LT(Distance(arm->LocalRotation() * kForward, -kForward), 1e-4f);
    figure->SetLocalPosition({8, 0, 0});
    EXPECT_LT(Distance(bat->Position(), {8, 0, -2}), 1e-4f);

    // The held bat moved by itself, and a value written to the posed joint, which holds until the pose moves on.
    bat->SetLocalPosition({0, 1, 1});
    EXPECT_LT(Distance(bat->Position(), {8, 1, -2}), 1e-4f);
    arm->SetLocalRotation(kNoRotation);
    // The written rotation wins over the source's 180, so both z offsets point forward again.
    EXPECT_LT(Distance(bat->Position(), {8, 1, 2}), 1e-4f);
    shoulder.TurnTo(90);
    // The next turn replaces the written rotation: 8 + 2 along x.
    EXPECT_LT(Distance(bat->Position(), {10, 1, 0}), 1e-4f);
}

/// What several kinds of component share, apart from being components.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};

/// The shared part comes after the component, so that it stands away from the component's address.
template <int N>
class TaggedAfter : public Component, public Tagged {
public:
    int Tag() const override { return N; }
};

/// The shared part comes first.
template <int N>
class TaggedBefore : public Tagged, public Component {
public:
    int Tag() const override { return N; }
};

// Each number makes a class of its own, so a search has many kinds of component to tell apart.
template <int N>
class Untagged : public Component {};

/// A class below a tagged one, found by the search for either.
class TaggedBelow : public TaggedAfter<1> {
public:
    int Tag() const override { return 100; }
};

/// The shared part lies further from the component's address than a search keeps offsets for.
class TaggedFar : public Component {
public:
    std::array<std::byte, 40000> ballast{};
};
class TaggedFarAfter : public TaggedFar, public Tagged {
public:
    int Tag() const override { return 5; }
};

// The fold adds the components in ascending order, so on a new node Untagged<39> stands at index
// 39.
template <int... N>
void AddUntagged(Node& node, std::integer_sequence<int, N...>) {
    (node.AddComponent<Untagged<N>>(), ...);
}

TEST_F(Scene, ASearchFindsComponentsByBaseAndInterfaceWhateverClassesItMetBefore) {
    Node* node = CreateNode("node");
    // Many classes, met in turn by every search.
    AddUntagged(*node, std::make_integer_sequence<int, 40>());
    node->AddComponent<TaggedAfter<1>>();
    node->AddComponent<TaggedBefore<2>>();
    node->AddComponent<TaggedBelow>();
    // Second components of classes that the node already has, set between the tagged ones.
    AddUntagged(*node, std::make_integer_sequence<int, 24>());
    node->AddComponent<TaggedBefore<3>>();
    node->AddComponent<TaggedFarAfter>();
    Node* child = CreateNode("child", node);
    child->AddComponent<TaggedAfter<4>>();

    const auto tags = [](const std::vector<Tagged*>& found) {
        std::vector<int> seen;
        for (const Tagged* each : found) {
            seen.push_back(each->Tag());
        }
        return seen;
    };
    const auto search = [&] {
        // The second round meets whatever the first one left behind, and must give the same
        // answers.
        for (int round = 0; round < 2; ++round) {
            EXPECT_THAT(tags(node->GetComponents<Tagged>()), ElementsAre(1, 2, 100, 3, 5));
            EXPECT_THAT(tags(node->GetComponentsInChildren<Tagged>()), ElementsAre(1, 2, 100, 3, 5, 4));
            EXPECT_EQ(node->GetComponent<Tagged>()->Tag(), 1);
            // TaggedAfter<1> itself and TaggedBelow, which derives from it.
            EXPECT_EQ(node->GetComponents<TaggedAfter<1>>().size(), 2u);
            EXPECT_EQ(node->GetComponent<TaggedBelow>()->Tag(), 100);
            // TaggedFarAfter was added last and is the only component with this base.
            EXPECT_EQ(node->GetComponent<TaggedFar>(), node->Components().back());
            // A plain search stays on the child, while the search through parents on the next line
            // climbs to the node above.
            EXPECT_EQ(child->GetComponent<TaggedBefore<2>>(), nullptr);
            EXPECT_EQ(child->GetComponentInParent<TaggedBefore<3>>()->Tag(), 3);
            EXPECT_EQ(node->GetComponent<Untagged<39>>(), node->Components()[39]);
        }
    };
    // A loader's thread searching at the same time learns into the same answers, and finds the same components.
    std::thread loader(search);
    search();
    // The thread uses the search and the nodes by reference, so it has to end before they go.
    loader.join();

    // A component not yet on a node has no number for its class, and is answered all the same.
    TaggedBefore<6> loose;
    // Seen as a plain Component, the object's own class has to be found at run time, and the
    // Tagged part lies at another address than this pointer.
    Component* looseComponent = &loose;
    EXPECT_EQ(ClassCast<Tagged>(looseComponent)->Tag(), 6);
    EXPECT_EQ(ClassCast<Untagged<0>>(looseComponent), nullptr);
}

TEST_F(Scene, ATreesContentStampChangesWithEveryNodeOrComponentThatJoinsLeavesOrMovesInItAndWithNothingElse) {
    Node* root = CreateNode("root");
    Node* a = CreateNode("a", root);
    Node* a1 = CreateNode("a1", a);
    Node* b = CreateNode("b", root);
    Node* other = CreateNode("other");
    Component* onB = b->AddComponent<Witness>(calls);
    // References instead of plain pointers, because the last change destroys one of the nodes and
    // the loop has to notice it.
    const std::array<Ref<Node>, 5> nodes{root, a, a1, b, other};

    struct Change {
        const char* what;
        std::function<void()> make;
        /// The nodes whose stamp changes; every other keeps its own.
        std::vector<const Node*> changed;
    };
    // The changes build on one another: a1 hangs below b from the fourth on, and so is no longer
    // below a when a is destroyed. Another order would need other lists.
    const Change changes[] = {
        {"a child made", [&] { CreateNode("a2", a1); }, {a1, a, root}},
        {"a component added", [&] { b->AddComponent<Witness>(calls); }, {b, root}},
        {"a component destroyed", [&] { DestroyNow(onB); }, {b, root}},
        {"a node moved to another parent", [&] { a1->SetParent(b); }, {a1, a, b, root}},
        {"siblings reordered", [&] { b->SetSiblingIndex(0); }, {root}},
        {"a root moved into a tree", [&] { other->SetParent(a); }, {other, a, root}},
        {"a node moved out to stand alone", [&] { other->SetParent(nullptr); }, {a, root, other}},
        {"nothing but flags, names and places",
         [&] {
             a->SetActive(false);
             a->SetActive(true);
             b->SetName("bee");
             a1->SetLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
             b->Components().front()->SetEnabled(false);
         },
         {}},
        {"a node destroyed", [&] { DestroyNow(a); }, {root}},
    };
    std::vector<std::uint64_t> rootStamps{root->ContentStamp()};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::array<std::uint64_t, nodes.size()> before{};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            before[i] = nodes[i]->ContentStamp();
        }
        change.make();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Destroyed by this change, so it has no stamp to compare.
            if (!nodes[i]) {
                continue;
            }
            const bool isChanged = std::ranges::find(change.changed, nodes[i].Get()) != change.changed.end();
            // Checks both ways: a listed node must have a new stamp, and any other must have kept
            // its own.
            EXPECT_EQ(nodes[i]->ContentStamp() != before[i], isChanged) << nodes[i]->Name();
        }
        if (root->ContentStamp() != rootStamps.back()) {
            rootStamps.push_back(root->ContentStamp());
        }
    }
    // A tree never comes back to a stamp that it had, so that a list kept at one cannot pass for the tree of later.
    std::ranges::sort(rootStamps);
    // Sorted, two equal stamps would stand side by side.
    EXPECT_EQ(std::ranges::adjacent_find(rootStamps), rootStamps.end());
    // The first stamp and one for each of the eight changes that touch the root's tree; the flags,
    // names and places add none.
    EXPECT_EQ(rootStamps.size(), 9u);
}

/// A scene over content of the test's own, for a template.
class SceneWithContent : public ContentTest {
protected:
    // Stops the scene while the ContentTest part of the fixture still stands.
    ~SceneWithContent() override { Stop(); }
};

TEST_F(SceneWithContent, ASearchByTagFindsTheActiveNodesThatBearItInTheOrderOfTheHierarchy) {
    WriteResource("flag.json", R"({"type": "Template", "name": "Flag", "tag": "Mark"})");
    const std::shared_ptr<Template> flag = LoadAsset<Template>("flag.json");
    Node* home = CreateNode("home");
    Node* away = CreateNode("away");
    Node* second = CreateNode("second", home);
    Node* first = CreateNode("first", home);
    Node* deep = CreateNode("deep", CreateNode("stand", away));
    // Tagged out of their order in the hierarchy, and one twice.
    for (Node* node : {deep, second, away, first, second}) {
        node->SetTag("Mark");
    }
    // The search has to follow the order of siblings, not the order in which the nodes were made
    // or tagged.
    first->SetSiblingIndex(0);
    const auto names = [](const std::vector<Node*>& nodes) {
        std::vector<std::string> found;
        for (const Node* node : nodes) {
            found.push_back(node->Path());
        }
        return found;
    };
    EXPECT_THAT(names(FindAllWithTag("Mark")), ElementsAre("home/first", "home/second", "away", "away/stand/deep"))
        << "the template's own node is no scene's";
    EXPECT_EQ(FindWithTag("Mark"), first);

    second->SetSiblingIndex(0);
    // An inactive parent hides the tagged nodes below it, though their own flags are untouched.
    home->SetActive(false);
    EXPECT_THAT(names(FindAllWithTag("Mark")), ElementsAre("away", "away/stand/deep"));
    home->SetActive(true);
    // The nodes come back without being tagged again, and in the sibling order set meanwhile.
    EXPECT_THAT(names(FindAllWithTag("Mark")), ElementsAre("home/second", "home/first", "away", "away/stand/deep"));

    first->SetTag("Other");
    // A tagged node that moves is found at its new place in the hierarchy, right after its new
    // parent.
    deep->SetParent(second);
    Node* copy = flag->Instantiate(away);
    EXPECT_EQ(copy->Tag(), "Mark");
    EXPECT_THAT(names(FindAllWithTag("Mark")), ElementsAre("home/second", "home/second/deep", "away", "away/Flag"));
    EXPECT_EQ(FindWithTag("Other"), first);

    // Destroyed at once, second takes deep along, while away and the copy below it can still be
    // found until the frame has run.
    DestroyNow(second);
    Destroy(away);
    EXPECT_THAT(names(FindAllWithTag("Mark")), ElementsAre("away", "away/Flag")) << "until the end of the frame";
    RunFrame();
    EXPECT_TRUE(FindAllWithTag("Mark").empty());
    EXPECT_EQ(FindWithTag("Mark"), nullptr);
    EXPECT_EQ(FindWithTag("Other"), first);
    EXPECT_THAT(names(FindAllWithTag("")), testing::Contains("home")) << "a node bears the empty tag until it has one";
}

}  // namespace
}  // namespace engine
