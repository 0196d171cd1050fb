/*
 * Tests the framework's scene side (events, state machine, singleton manager, node pool, culler)
 * and, without a scene, its logging, filter and enum list helpers. The central path is that of an
 * event: a send only records it, ReceiveEvents latches what was recorded, and CheckEvent answers
 * from the latch. GateMachine latches at the start of its step and then lets the current state try
 * its transitions, so an event sent between frames acts in the next one. The SceneActors fixture
 * loads the Yard scene before each of its tests, and some then replace it or add nodes of their
 * own.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/scenes.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "framework/core/class_name.h"
#include "framework/core/culler.h"
#include "framework/core/errors.h"
#include "framework/core/filter.h"
#include "framework/core/log.h"
#include "framework/core/singleton.h"
#include "framework/scene/kelm_events.h"
#include "support/engine_test.h"
#include "utils/enums/enum_list.h"
#include "utils/fsm/state_machine.h"
#include "utils/misc/object_pools.h"

namespace framework {
namespace {

// Push is 0 and Pull is 1. First and Count only mark the range, and None lies outside it, which
// leaves two real members for the enum list test to count.
ENGINE_ENUM(eGateEvent, None = -1, Push, Pull, First = 0, Count = 2);

// Ties a receiver to eGateEvent: raises and checks made with another enumeration do not count for
// it.
class GateEvents : public Kelm_EventList<eGateEvent> {
    ENGINE_DESCRIBED(GateEvents);
};

class GateShut : public utils::State {
    ENGINE_DESCRIBED(GateShut);
    // The state decides nothing itself. The machine tries the ids that SetTransitions gave for
    // this state.
    bool Execute() override { return SM()->ExecuteTransitions(); }
};

class GateOpen : public utils::State {
    ENGINE_DESCRIBED(GateOpen);
    bool Execute() override { return SM()->ExecuteTransitions(); }
};

/// Passes straight on to the open state.
class GateSwinging : public utils::State {
    ENGINE_DESCRIBED(GateSwinging);
    // Changes state again while being entered, so a single step leaves GateOpen current and
    // GateSwinging as the last state.
    bool In() override { return SM()->ChangeState<GateOpen>(); }
};

// Id 0 leads from shut through swinging to open on Push, and id 1 from open back to shut on Pull.
class GateMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(GateMachine);

    void CreateTransitions() override { SetTransitions<GateShut>({0}); }
    bool CheckAndExecuteTransition(int id) override {
        auto* receiver = GetComponent<Kelm_EventReceiver>();
        if (id == 0) {
            // The event is tested first, because Transition makes the change and must not run
            // unless the condition holds.
            return receiver->CheckEvent(eGateEvent::Push) && Transition<GateSwinging>(id);
        }
        return receiver->CheckEvent(eGateEvent::Pull) && Transition<GateShut>(id);
    }

public:
    /// The open gate has no transitions until this.
    void AllowClosing() { SetTransitions<GateOpen>({1}); }

private:
    // Latching has to come before the base step. The other way round, the states would still see
    // the previous latch and react a frame late.
    void Execute(float deltaTime) override {
        GetComponent<Kelm_EventReceiver>()->ReceiveEvents();
        StateMachine::Execute(deltaTime);
    }
};

/// Tries the ids of a mask and notes each one it is asked for; the id `fires` is the one whose condition holds.
class TallyMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(TallyMachine);

public:
    bool Try(std::uint32_t mask) { return ExecuteTransitions(mask); }

    std::vector<int> tried;
    // The ids tried are single bits and so never 0, which makes 0 mean that no condition holds.
    int fires = 0;

private:
    void CreateTransitions() override {}
    bool CheckAndExecuteTransition(int id) override {
        // Noted before the comparison, so the id that fires is in the list as well.
        tried.push_back(id);
        return id == fires;
    }
};

class GateKeeper : public ManagerSingleton<GateKeeper> {
    ENGINE_DESCRIBED(GateKeeper);

    void Init() override { StartRoutine(Watch()); }
    // Never ends by itself, so the count of running routines drops only when the routine is
    // stopped from outside.
    engine::Routine Watch() {
        while (true) {
            co_await engine::NextFrame();
        }
    }
};

// The parent named here is the plain list base, although GateEvents derives from a template in
// C++. GateKeeper is likewise described under engine::Component.
ENGINE_TYPE(GateEvents, Kelm_EventListBase) {}
ENGINE_TYPE(GateShut, utils::State) {}
ENGINE_TYPE(GateOpen, utils::State) {}
ENGINE_TYPE(GateSwinging, utils::State) {}
ENGINE_TYPE(GateMachine, utils::StateMachine) {}
ENGINE_TYPE(GateKeeper, engine::Component) {}
ENGINE_TYPE(TallyMachine, utils::StateMachine) {}

class SceneActors : public ContentTest {
protected:
    SceneActors() {
        WriteResource("Empty.json", R"({"type": "Scene", "nodes": []})");
        // Gate and Spare both carry a GateKeeper, with Gate listed first. Bell's sender names no
        // event list, and its number 33 lies beyond the 32 bits of a latch. The tests expect the
        // machine to start in GateShut, the first state on its node.
        WriteResource("Yard.json", R"({"type": "Scene", "nodes": [
            {"name": "Gate", "components": [
                {"type": "GateEvents"}, {"type": "Kelm_EventReceiver", "mo_EventList": "."},
                {"type": "GateShut"}, {"type": "GateSwinging"}, {"type": "GateOpen"},
                {"type": "GateMachine", "mb_startState": "."}, {"type": "GateKeeper"}]},
            {"name": "Spare", "components": [{"type": "GateKeeper"}]},
            {"name": "Bell", "components": [{"type": "Kelm_EventSender", "mi_EventToSend": 33}]}]})");
        // Every id but 8 is allowed.
        WriteResource("Tally.json", R"({"type": "Scene", "nodes": [{"name": "Tally", "components": [
            {"type": "GateShut"},
            {"type": "TallyMachine", "mb_startState": ".", "mu32_AvailableAction": 4294967287}]}]})");
        engine::LoadSceneNow("Yard");
    }
};

TEST_F(SceneActors, EventChangesTheStateInTheNextStep) {
    auto* machine = engine::FindComponent<GateMachine>();
    auto* receiver = engine::FindComponent<Kelm_EventReceiver>();
    RunFrames(2);
    // An event of a foreign enumeration, sent ahead of the real one, must leave the gate shut.
    receiver->SendEvent(Log::Channel::Warning);
    RunFrame();
    receiver->SendEvent(eGateEvent::Push);
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Push));
    EXPECT_EQ(machine->GetCurrentState(), engine::FindComponent<GateShut>());

    // One frame does it all: the latch takes Push, GateShut's transition fires, and GateSwinging
    // passes on to GateOpen.
    RunFrame();
    EXPECT_EQ(machine->GetCurrentState(), engine::FindComponent<GateOpen>());
    EXPECT_EQ(machine->GetLastState(), engine::FindComponent<GateSwinging>());
    // The next latch replaces the previous one, and as nothing was raised in between, Push is
    // gone.
    RunFrame();
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Push));
}

TEST_F(SceneActors, ASenderRaisesItsNumberAsAnEventOfTheReceiversOwnListAndNumbersWrapAtThirtyTwo) {
    auto* receiver = engine::FindComponent<Kelm_EventReceiver>();
    const auto* bell = engine::FindComponent<Kelm_EventSender>();
    EXPECT_EQ(bell->GetEventType(), nullptr) << "the bell names no list of its own";

    // The number takes its meaning from the receiver's list: 33 wraps to 1, which is Pull there.
    bell->SendEventToEventReceiver(*receiver);
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Pull)) << "raised, not yet latched";
    // No frame runs in this test, so the machine does not latch and the test does it by hand.
    receiver->ReceiveEvents();
    EXPECT_TRUE(receiver->CheckEvent(eGateEvent::Pull)) << "33 shares its bit with 1";
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Push));
    EXPECT_FALSE(receiver->CheckEvent(1, typeid(Log::Channel))) << "the same bit, asked of another enumeration";
    receiver->ReceiveEvents();
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Pull)) << "gone at the next latch";
}

TEST_F(SceneActors, AnEventStaysCurrentForOneLatchAfterItsLastRaiseAndAnotherEnumerationIsIgnored) {
    auto* receiver = engine::FindComponent<Kelm_EventReceiver>();
    // The debug page's rows for the numbers last raised and last asked for.
    const engine::Reflected page = engine::Reflected::Of(*receiver);
    // Reads a described field by its name. An unknown name gives -1, which matches none of the
    // values expected below.
    const auto row = [&](std::string_view name) {
        const auto found = std::ranges::find(page.type->fields, name, &engine::FieldInfo::name);
        return found == page.type->fields.end() ? -1 : engine::BoundField{&*found, page.object}.Get<int>();
    };
    const auto sent = [&] { return row("sendVal"); };
    const auto asked = [&] { return row("checkVal"); };

    receiver->SendEvent(eGateEvent::Pull);
    // Raising an event twice before a latch is the same as raising it once.
    receiver->SendEvent(eGateEvent::Pull);
    EXPECT_EQ(sent(), 1);
    receiver->ReceiveEvents();
    // Raised while still current from the first latch, so the second latch keeps it.
    receiver->SendEvent(eGateEvent::Pull);
    receiver->ReceiveEvents();
    EXPECT_TRUE(receiver->CheckEvent(eGateEvent::Pull)) << "raised again before the second latch";
    EXPECT_EQ(asked(), 1);

    receiver->SendEvent(static_cast<Log::Channel>(0));
    EXPECT_EQ(sent(), 1) << "an event of another enumeration is not recorded";
    EXPECT_FALSE(receiver->CheckEvent(static_cast<Log::Channel>(1))) << "its bit is set, but for the gate's events";
    // Asking with another enumeration sets the row to 0; it keeps neither the earlier 1 nor the
    // number just asked for.
    EXPECT_EQ(asked(), 0);
    // No gate event was raised since the last latch, so this one leaves Pull behind.
    receiver->ReceiveEvents();
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Push)) << "the other enumeration's 0 was not taken as Push";
    EXPECT_FALSE(receiver->CheckEvent(eGateEvent::Pull));
}

TEST_F(SceneActors, TransitionsGivenToAStateAlreadyRunningAreTriedFromTheNextStep) {
    auto* machine = engine::FindComponent<GateMachine>();
    auto* receiver = engine::FindComponent<Kelm_EventReceiver>();
    RunFrames(2);
    receiver->SendEvent(eGateEvent::Push);
    RunFrames(2);
    ASSERT_EQ(machine->GetCurrentState(), engine::FindComponent<GateOpen>());

    receiver->SendEvent(eGateEvent::Pull);
    // The open state has no transitions yet, so Pull goes unanswered and is dropped by the second
    // of these latches.
    RunFrames(2);
    EXPECT_EQ(machine->GetCurrentState(), engine::FindComponent<GateOpen>());

    EXPECT_EQ(machine->CurrentStateName(), FullClassName(typeid(GateOpen)));

    machine->AllowClosing();
    // Pull must be sent again: the earlier one has expired and does not wait for the transition to
    // appear.
    receiver->SendEvent(eGateEvent::Pull);
    RunFrames(2);
    EXPECT_EQ(machine->GetCurrentState(), engine::FindComponent<GateShut>());
    // The name follows the state back to one that the machine was in before.
    EXPECT_EQ(machine->CurrentStateName(), FullClassName(typeid(GateShut)));
}

TEST_F(SceneActors, AMaskOfTransitionsIsTriedLowestIdFirstAndOnlyWhereTheMachineAllowsIt) {
    engine::LoadSceneNow("Tally");
    auto* machine = engine::FindComponent<TallyMachine>();
    ASSERT_NE(machine, nullptr);
    // Ids are ints, so the highest bit appears as a negative number. It still has to be tried
    // last.
    constexpr int kTop = static_cast<int>(0x80000000u);
    std::vector<int> allBut8;
    // The shift is done unsigned, so after the 32nd bit the value becomes 0 and ends the loop.
    for (std::uint32_t id = 1; id != 0; id <<= 1) {
        if (id != 8u) {
            allBut8.push_back(static_cast<int>(id));
        }
    }
    struct Case {
        std::uint32_t mask;
        int fires;
        bool fired;
        std::vector<int> tried;
    };
    // 0b10110 holds 2, 4 and 16. When 4 fires, the walk stops and 16 is never asked for. 0b1001
    // holds 1 and 8, but the scene bars 8, so only 1 is tried.
    const Case cases[] = {
        {0u, 0, false, {}},       {0b10110u, 0, false, {2, 4, 16}},     {0b10110u, 4, true, {2, 4}},
        {0b1001u, 0, false, {1}}, {0x80000001u, kTop, true, {1, kTop}}, {~0u, 0, false, allBut8},
    };
    for (const Case& test : cases) {
        // One machine serves all cases, so the notes of the previous case have to go first.
        machine->tried.clear();
        machine->fires = test.fires;
        EXPECT_EQ(machine->Try(test.mask), test.fired) << test.mask;
        EXPECT_EQ(machine->tried, test.tried) << test.mask;
    }
}

TEST_F(SceneActors, FirstManagerIsTheInstanceUntilItsSceneIsReplaced) {
    EXPECT_EQ(GateKeeper::Instance()->GetNode().Name(), "Gate");
    // Removing the second keeper must not clear the instance that the first one holds.
    engine::DestroyNow(engine::FindNode("Spare"));
    EXPECT_TRUE(GateKeeper::IsValid());
    EXPECT_EQ(engine::RunningRoutineCount(), 1);

    engine::LoadScene("Empty");
    // LoadScene, unlike LoadSceneNow in the fixture, is given frames to take effect. The old
    // scene's keeper then goes, and its endless routine with it.
    RunFrames(2);
    EXPECT_FALSE(GateKeeper::IsValid());
    EXPECT_EQ(engine::RunningRoutineCount(), 0);
}

/// Counts the times its node is handed out again.
class SpawnCounter : public engine::Component {
public:
    void OnSpawned() { ++spawned; }

    int spawned = 0;

private:
    ENGINE_DESCRIBED(SpawnCounter);
};

ENGINE_TYPE(SpawnCounter, engine::Component) {
    // Registers the method under its name, which is how the pool's broadcast can find it.
    type.Method("OnSpawned", &SpawnCounter::OnSpawned);
}

TEST_F(SceneActors, PoolTellsOnlyTheCopiesItReusesAndTakesEachBackOnce) {
    auto* pool = engine::CreateNode("Pool")->AddComponent<utils::GameObjectPool>();
    pool->mo_SendBroadcastMessageEnabled = true;
    engine::Node* prefab = engine::CreateNode("Glove");
    // The counter sits on a child, so it counts only if the broadcast goes below the copy's root.
    engine::CreateNode("Strap", prefab)->AddComponent<SpawnCounter>();
    const auto told = [](engine::Node* copy) { return copy->GetComponentInChildren<SpawnCounter>()->spawned; };

    const std::vector<engine::Node*> idle = pool->PreLoad(prefab, 2);
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_FALSE(idle[0]->IsActive());
    // Five are wanted and two are idle: those two come first, last one in first out, and three new
    // copies follow.
    const std::vector<engine::Node*> spawned = pool->Spawn(prefab, 5);
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_EQ(spawned[0], idle[1]);
    EXPECT_EQ(spawned[1], idle[0]);
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        EXPECT_TRUE(spawned[i]->IsActive());
        // Only the two reused copies are told. A fresh copy has a count of 0.
        EXPECT_EQ(told(spawned[i]), i < 2 ? 1 : 0) << i;
    }

    EXPECT_TRUE(pool->Unspawn(spawned[3]));
    EXPECT_FALSE(spawned[3]->IsActive());
    // Has to be announced before the calls that log it. A copy already returned and the prefab
    // itself are both unknown among the used objects.
    ExpectError("PoolManager - Unspawn objectToDestroy not found in used objects");
    EXPECT_FALSE(pool->Unspawn(spawned[3]));
    EXPECT_FALSE(pool->Unspawn(prefab));
    // PreLoad fills up to the given number of idle copies. The returned one is already idle, so
    // asking for 1 makes none, and asking for 3 makes two.
    EXPECT_TRUE(pool->PreLoad(prefab, 1).empty());
    EXPECT_EQ(pool->PreLoad(prefab, 3).size(), 2u);
    EXPECT_TRUE(pool->Spawn(nullptr, 2).empty());
}

TEST_F(SceneActors, PoolReusesTheMostRecentlyReturnedCopyFirst) {
    auto* pool = engine::CreateNode("Pool")->AddComponent<utils::GameObjectPool>();
    const engine::Node* prefab = engine::CreateNode("Ball");
    const std::vector<engine::Node*> first = pool->Spawn(prefab, 2);
    pool->Unspawn(first[0]);
    pool->Unspawn(first[1]);
    // Both copies are idle again, so there is nothing to add, and the order of return stays as it
    // was.
    EXPECT_TRUE(pool->PreLoad(prefab, 2).empty());

    const std::vector<engine::Node*> second = pool->Spawn(prefab, 3);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], first[1]);
    EXPECT_TRUE(second[1]->IsActive());
}

// Keeps the last decision made about it. Tests also set the flag by hand to see whether a culler
// touches it.
struct Bush : ICullable {
    bool Culled() const override { return culled; }
    void SetCulled(bool value) override { culled = value; }

    bool culled = false;
};

TEST_F(SceneActors, CulledElementShowsAgainWhenTheCameraTurnsToIt) {
    const std::vector<engine::Ref<engine::Camera>> cameras = {
        engine::CreateNode("Eye")->AddComponent<engine::Camera>()};
    // The culler calls back into the elements it was given, so they have to live as long as it is
    // used.
    Bush ahead;
    Bush behind;
    Culler culler(5, 3);
    // The box is given as centre and half size, so this one is 1 wide.
    culler.AddElement(ahead, {{0, 0, 40}, engine::Vec3(0.5f)});
    culler.AddElement(behind, {{0, 0, -40}, engine::Vec3(0.5f)});
    culler.Execute(cameras);
    EXPECT_TRUE(!ahead.culled && behind.culled);

    cameras[0]->GetNode().SetForward(engine::kBack);
    // Execute decides afresh from the camera's present direction, and no element has to be added
    // again.
    culler.Execute(cameras);
    EXPECT_TRUE(ahead.culled && !behind.culled);
}

TEST_F(SceneActors, CullingCellsRunFromOneEitherSideOfTheOrigin) {
    const Culler culler(5, 2);
    struct Case {
        engine::Vec3 position;
        Culler::CellKey cell;
    };
    // With half size 5 a cell is 10 wide, and there is no cell 0. Exactly 10 still belongs to cell
    // 1 and 10.5 to cell 2; just below zero is -1, and -10.5 is -2. Negative zero counts as the
    // positive side, and 25 falls in cell 3.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {1, 1, 1}},      {{5e-4f, 0, 0}, {1, 1, 1}},   {{10, 0, 0}, {1, 1, 1}},
        {{10.5f, 0, 0}, {2, 1, 1}},  {{-5e-4f, 0, 0}, {-1, 1, 1}}, {{-10, -10.5f, 0}, {-1, -2, 1}},
        {{0, -0.0f, 25}, {1, 1, 3}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(culler.CellOf(test.position), test.cell)
            << test.position.x << ", " << test.position.y << ", " << test.position.z;
    }
}

TEST_F(SceneActors, TheLastCameraDecidesAndARemovedElementIsLeftAsItWas) {
    const std::vector<engine::Ref<engine::Camera>> cameras = {
        engine::CreateNode("Front")->AddComponent<engine::Camera>(),
        engine::CreateNode("Back")->AddComponent<engine::Camera>()};
    cameras[1]->GetNode().SetForward(engine::kBack);
    Bush ahead;
    Bush behind;
    Bush gone;
    Culler culler(5, 3);
    culler.AddElement(ahead, {{0, 0, 40}, engine::Vec3(0.5f)});
    culler.AddElement(behind, {{0, 0, -40}, engine::Vec3(0.5f)});
    culler.AddElement(gone, {{0, 0, -41}, engine::Vec3(0.5f)});
    // Adding an element that is already held is refused with an exception.
    EXPECT_THROW(culler.AddElement(ahead, {{0, 0, 40}, engine::Vec3(0.5f)}), InvalidArgumentError);
    // The front camera sees ahead, but the back camera is evaluated after it and its result
    // replaces the first.
    culler.Execute(cameras);
    EXPECT_TRUE(ahead.culled);
    EXPECT_FALSE(behind.culled);

    culler.RemoveElement(gone);
    // Set by hand so that a later write by the culler would show. Neither Begin nor Execute may
    // reset it.
    gone.culled = true;
    culler.Begin();
    EXPECT_FALSE(ahead.culled) << "everything shows until the next evaluation";
    // With the front camera alone, the two results swap.
    culler.Execute(std::span(cameras).first(1));
    EXPECT_FALSE(ahead.culled);
    EXPECT_TRUE(behind.culled);
    EXPECT_TRUE(gone.culled);
}

TEST_F(SceneActors, AnElementSmallerThanAnOctantHidesWithItsOctantAndALargerOneShowsWithItsCell) {
    // A narrow view down the cell (1, 1, 1), from (0, 0, 0) to (10, 10, 10): it sees the octants with x and y above
    // 5, and so the cell, but none with x and y below 5.
    const engine::Ref<engine::Camera> camera = engine::CreateNode("Slit")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.0f;
    camera->GetNode().SetPosition({7.5f, 7.5f, -20.0f});
    const std::vector<engine::Ref<engine::Camera>> cameras = {camera};
    struct Case {
        int levels;
        engine::Vec3 center;
        float extent;
        bool culled;
    };
    // A cell is 10 wide, so octants are 5 wide at two levels and 2.5 at three. A half size of 2.5
    // makes a box 5 wide, which no longer counts as smaller than an octant.
    const Case cases[] = {
        {2, {2.5f, 2.5f, 7.5f}, 0.5f, true},     // kept in an octant that the view misses
        {2, {2.5f, 2.5f, 7.5f}, 2.5f, false},    // as large as an octant: kept by the cell
        {2, {5.0f, 5.0f, 7.5f}, 0.5f, false},    // touches four octants, one of them seen
        {1, {2.5f, 2.5f, 7.5f}, 0.5f, false},    // a cell without octants keeps everything
        {3, {6.25f, 6.25f, 7.5f}, 0.5f, false},  // two levels down, in the view
        {3, {8.75f, 3.75f, 7.5f}, 0.5f, true},   // two levels down, below the view
    };
    for (const Case& test : cases) {
        // A new element starts out shown, so a result of culled can only come from this case's
        // culler.
        Bush bush;
        Culler culler(5, test.levels);
        culler.AddElement(bush, {test.center, engine::Vec3(test.extent)});
        culler.Execute(cameras);
        EXPECT_EQ(bush.culled, test.culled)
            << test.levels << " levels, at " << test.center.x << ", " << test.center.y << ", half " << test.extent;
    }
}

TEST_F(SceneActors, RemovingWhatACullerDoesNotHoldChangesNothingAndARemovedElementMayBeAddedAgain) {
    const std::vector<engine::Ref<engine::Camera>> cameras = {
        engine::CreateNode("Eye")->AddComponent<engine::Camera>()};
    Bush ahead;
    Bush neighbour;
    Bush stranger;
    Culler culler(5, 2);
    culler.AddElement(ahead, {{2, 2, 40}, engine::Vec3(0.5f)});
    // Lies in the same cell and octant as ahead, so the two share whatever is counted there.
    culler.AddElement(neighbour, {{2.5f, 2, 40}, engine::Vec3(0.5f)});
    culler.RemoveElement(stranger);
    culler.RemoveElement(ahead);
    // The repeated removal must not count down again. If it did, the place would seem empty and
    // neighbour would be passed over.
    culler.RemoveElement(ahead);
    // Both flags are set against what a held element in view would get, so Execute shows which one
    // is still managed.
    ahead.culled = true;
    neighbour.culled = true;
    culler.Execute(cameras);
    EXPECT_FALSE(neighbour.culled) << "its cell and octant still count it";
    EXPECT_TRUE(ahead.culled) << "no longer managed";

    // Removal forgets the element fully, so adding it again does not throw as a duplicate would.
    culler.AddElement(ahead, {{2, 2, 40}, engine::Vec3(0.5f)});
    culler.Execute(cameras);
    EXPECT_FALSE(ahead.culled);
}

using Helpers = EngineTest;

TEST_F(Helpers, MessagesReachTheSinksWithTheirChannel) {
    std::vector<std::string> lines;
    const engine::LogSink sink(
        [&](const engine::LogEntry& entry) { lines.push_back(fmt::format("{}: {}", entry.channel, entry.text)); });
    // Arguments are picked by position, the number is rounded to one decimal (2.25 gives 2.3), and
    // the enumerator is written by name.
    Log::Gameplay("{1} {0:0.0}", 2.25f, eGateEvent::Pull);
    // A warning is logged only when its condition is false, so this one leaves no line.
    Log::Warning(true, "holds");
    // Without arguments the text is taken as it stands, braces included.
    Log::Warning(false, "a {brace}");
    EXPECT_EQ(lines, (std::vector<std::string>{"Gameplay: Pull 2.3", "Warning: a {brace}"}));
}

TEST_F(Helpers, AMessageIsFormattedOnlyWhenASinkTakesItsLevel) {
    // The fixture's own sink takes errors alone.
    int described = 0;
    // Passed as a callable, not as a string, so the count tells how often the text was really
    // built.
    const auto describe = [&] {
        ++described;
        return std::string("runner 3");
    };
    Log::ReleaseLog("{0} leads off", describe);
    engine::LogInfo("{} leads off", "nobody");
    Log::Warning("{0} slips", describe);
    EXPECT_EQ(described, 0);

    std::vector<std::string> warnings;
    {
        // This sink starts at Warning, so the ReleaseLog call is still skipped and describe runs
        // once. The sink stops listening at the end of the block.
        const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                                   engine::LogLevel::Warning);
        Log::ReleaseLog("{0} leads off", describe);
        Log::Warning("{0} slips at {1}", describe, eGateEvent::Pull);
        EXPECT_EQ(described, 1);
    }
    EXPECT_EQ(warnings, std::vector<std::string>{"runner 3 slips at Pull"});

    std::vector<std::string> lines;
    // With no level given, the sink also takes the lines below Warning, which brings the count to
    // 2.
    const engine::LogSink everything([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    Log::ReleaseLog("{0} leads off", describe);
    engine::LogInfo("{} leads off", "somebody");
    EXPECT_EQ(described, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"runner 3 leads off", "somebody leads off"}));
}

TEST_F(Helpers, FilterSeesChangesMadeDuringAWalk) {
    std::vector<int> list = {1, 2, 3, 4};
    const auto isEven = [](int value) { return value % 2 == 0; };
    std::vector<int> seen;
    // The filter reads the list itself and not a copy: the 6 appended at the visit to 2 is reached
    // after 4. The append may move the vector's storage, so the walk cannot rest on plain vector
    // iterators.
    for (const int value : Filter<int>(list, isEven)) {
        seen.push_back(value);
        if (value == 2) {
            list.push_back(6);
        }
    }
    EXPECT_EQ(seen, (std::vector{2, 4, 6}));
    // With the last argument true, First gives the last match, while List still returns the
    // matches in list order.
    EXPECT_EQ(Filter<int>(list, isEven, true).First(), 6);
    EXPECT_EQ(Filter<int>(list, isEven, true).List(), seen);
}

TEST_F(Helpers, EnumListHasASlotForEachRealMemberAndPicksByWeight) {
    utils::EnumIntList<eGateEvent> weights;
    EXPECT_EQ(weights.Data.size(), 2u);
    EXPECT_THROW(weights[eGateEvent::None], std::out_of_range);
    // All weights are still 0, so there is nothing to choose and None comes back.
    EXPECT_EQ(utils::EnumTools::SelectWeightedValue(weights), eGateEvent::None);

    engine::ReadContext context("test");
    // Push weighs 0 and Pull 3, so the pick is certain however the choice is made.
    weights.ReadJson(engine::Json::Parse(R"({"Data": [0, 3]})"), context);
    EXPECT_EQ(utils::EnumTools::SelectWeightedValue(weights), eGateEvent::Pull);
}

}  // namespace
}  // namespace framework
