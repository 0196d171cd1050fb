/*
 * Follows contacts, events and messages through the scene components, from the collider or zone
 * where they start to the actor, receiver or property that gets them. Small recording classes
 * stand at the far end and write down what arrives. Most tests load one shared scene whose nodes
 * lie far enough apart not to touch until a test moves one. Some then let frames run so that
 * physics finds the contacts, others call the contact handlers by hand to fix the order. Events
 * and mailboxes work in two stages, first sent, then shown by a later ReceiveEvents or Update.
 */
#include <string>
#include <vector>

#include "engine/assets/scenes.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/core/game_hooks.h"
#include "framework/scene/custom_message.h"
#include "framework/scene/kelm_collider.h"
#include "framework/scene/kelm_events.h"
#include "framework/scene/kelm_zones.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using engine::Vec3;

/// An actor that writes down every contact handed to it, and counts the calls that a zone makes on its node.
class Catcher : public Kelm_GameObject {
    ENGINE_DESCRIBED(Catcher);

public:
    // Only this handler and the trigger stay one record anything, so other contacts that are
    // passed on leave no trace in the list.
    void HandleOnCollisionEnter(const engine::Collision& collision) override {
        heard.push_back("owner enter " + collision.collider->GetNode().Name());
    }
    void HandleOnTriggerStay(engine::Collider& other) override {
        heard.push_back("owner stay " + other.GetNode().Name());
    }
    void Count() { ++calls; }

    std::vector<std::string> heard;
    int calls = 0;
};

ENGINE_TYPE(Catcher, Kelm_GameObject) {
    // Makes the method callable by name; the zone in the scene refers to it by the text "Count".
    type.Method("Count", &Catcher::Count);
}

/// A property that notes the shades handed to it.
class Paint : public Kelm_Property {
    ENGINE_DESCRIBED(Paint);

public:
    void SetProperty(const Kelm_Property& property) override {
        // The cast is unchecked, so the caller must hand over a Paint or a class derived from it.
        // Zones keep to this by pairing properties of the same class only.
        applied.push_back(static_cast<const Paint&>(property).shade);
    }

    int shade = 0;
    std::vector<int> applied;
};

/// Of another class than Paint, so that the two never meet.
class Chalk : public Paint {
    ENGINE_DESCRIBED(Chalk);
};

ENGINE_TYPE(Paint, Kelm_Property) {}
ENGINE_TYPE(Chalk, Paint) {}

/// A message that notes the pitches sent to it; of its own class, so that only whistles hear whistles.
class Whistle : public Kelm_CustomMessage {
    ENGINE_DESCRIBED(Whistle);

public:
    void SendCustomMessage(Kelm_CustomMessage& message) override {
        // Unchecked as well, and sound for the same reason: the message passed in has the class of
        // the one that receives it.
        heard.push_back(static_cast<Whistle&>(message).pitch);
    }
    void ReceiveCustomMessage() override {}
    void Clear() override {}

    int pitch = 0;
    std::vector<int> heard;
};

// Adds nothing but a class of its own, which is enough to keep horns and whistles apart.
class Horn : public Whistle {
    ENGINE_DESCRIBED(Horn);
};

ENGINE_TYPE(Whistle, Kelm_CustomMessage) {}
ENGINE_TYPE(Horn, Whistle) {}

// After None at -1 the values run Tag = 0 and Slide = 1, with Count = 2 as their number. The scene
// text below uses the bare numbers in mi_EventToSend.
ENGINE_ENUM(eBasePathEvent, None = -1, Tag, Slide, Count);

class BasePathEvents : public Kelm_EventList<eBasePathEvent> {
    ENGINE_DESCRIBED(BasePathEvents);
};

ENGINE_TYPE(BasePathEvents, Kelm_EventListBase) {}

// Compares by distance, which allows for rounding in the rotations, and prints the actual vector
// on failure.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(engine::Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class SceneActorBase : public ContentTest {
protected:
    SceneActorBase() {
        // The glove relays what it touches to the fielder; the mitt belongs to him too but relays nothing.
        WriteResource("Field.json", R"({"type": "Scene", "nodes": [
            {"name": "Fielder", "components": [{"type": "Catcher"}]},
            {"name": "Glove", "position": [20, 0, 0], "components": [{"type": "SphereCollider"},
                {"type": "Kelm_Collider", "mo_owner": "#Fielder", "mb_ForwardEventsToOwner": true}]},
            {"name": "Mitt", "position": [40, 0, 0], "components": [{"type": "SphereCollider"}, {"type": "Catcher"},
                {"type": "Kelm_Collider", "mo_owner": "#Fielder"}]},
            {"name": "Bat", "position": [60, 0, 0], "components": [{"type": "SphereCollider"}]},
            {"name": "Zone", "position": [0, 0, 80], "components": [{"type": "SphereCollider", "_isTrigger": true},
                {"type": "Kelm_TriggerZone", "mo_MessageTarget": "#Scorer", "msz_Message": "Count"}]},
            {"name": "Scorer", "components": [{"type": "Catcher"}]},
            {"name": "BasePath", "position": [0, 0, -80], "components": [{"type": "SphereCollider", "_isTrigger": true},
                {"type": "Kelm_EventSenderTriggerZone"}, {"type": "Kelm_EventSender", "mi_EventToSend": 0}],
             "children": [{"name": "Bag", "components": [{"type": "Kelm_EventSender", "mi_EventToSend": 1}]}]},
            {"name": "Slider", "components": [{"type": "Catcher"}, {"type": "BasePathEvents"},
                {"type": "Kelm_EventReceiver"}]},
            {"name": "Shoe", "position": [0, 0, -120], "components": [{"type": "SphereCollider"},
                {"type": "RigidBody", "_isKinematic": true}, {"type": "Kelm_Collider", "mo_owner": "#Slider"},
                {"type": "BasePathEvents"}, {"type": "Kelm_EventReceiver"}]},
            {"name": "Cleat", "position": [0, 0, -160], "components": [{"type": "SphereCollider"},
                {"type": "RigidBody", "_isKinematic": true}, {"type": "Kelm_Collider", "mo_owner": "#Slider"}]}]})");
        // The scene is loaded before the test body starts, so the nodes can be looked up by name
        // from its first line on.
        engine::LoadSceneNow("Field");
    }

    // The result is dereferenced at once, so the name has to be one that the scene holds.
    static engine::Node& NodeNamed(const char* name) { return *engine::FindNode(name); }
    static Catcher& FielderActor() { return *NodeNamed("Fielder").GetComponent<Catcher>(); }
};

TEST_F(SceneActorBase, FacingOnTheGroundIgnoresHeightAndDirectionsOfNextToNoLength) {
    Kelm_GameObject& actor = FielderActor();
    actor.SetPosition({1, 2, 3});
    // The height of 9 is dropped and the actor stays at 2. In the two-part form below, the second
    // number is z, not y.
    actor.SetPosition_XZ(Vec3{5, 9, 6});
    ExpectNear(actor.GetPosition(), {5, 2, 6});
    actor.SetPosition_XZ(engine::Vec2{7, 8});
    ExpectNear(actor.GetPosition(), {7, 2, 8});
    EXPECT_EQ(actor.GetXZPosition(), engine::Vec2(7, 8));

    actor.SetRotation(0.0f);
    // Without its height this direction is about 0.007 long and is ignored; the next one, about
    // 0.014 long, is followed. The 7 upwards does not help the first, as the length is taken on
    // the ground.
    actor.FaceDirection_XZ({0.005f, 7, 0.005f});
    ExpectNear(actor.GetTransform_Forward(), engine::kForward);
    actor.FaceDirection_XZ({0.01f, 0, 0.01f});
    ExpectNear(actor.GetTransform_Forward(), engine::Normalized(Vec3{1, 0, 1}));

    // A target straight above: with a level facing nothing changes; with a facing a little up, it looks straight up.
    actor.SetRotation(0.0f);
    actor.FaceTarget(actor.GetPosition() + Vec3{0, 10, 0});
    ExpectNear(actor.GetTransform_Forward(), engine::kForward);
    actor.FaceDirection({0, 0.1f, 1});
    actor.FaceTarget(actor.GetPosition() + Vec3{0, 10, 0});
    ExpectNear(actor.GetTransform_Forward(), engine::kUp);

    // A quarter turn about the up axis takes forward to right and leaves up where it was.
    actor.SetRotation(90.0f);
    ExpectNear(actor.GetTransform_Up(), engine::kUp);
    ExpectNear(actor.GetTransform_Forward(), engine::kRight);
    actor.SetRotation(0.0f);
    // Quat takes w first, so this is the rotation that turns nothing.
    EXPECT_LT(engine::Angle(actor.GetRotation(), engine::Quat(1, 0, 0, 0)), 1e-3f);
}

TEST_F(SceneActorBase, TheFacingOfTheLastFrameIsTheOneAtTheEndOfTheLastUnpausedFrame) {
    Kelm_GameObject& actor = FielderActor();
    actor.SetRotation(90.0f);
    // The facing is noted as the frame ends, so one frame must run before the turn shows.
    RunFrames(1);
    ExpectNear(actor.GetTransform_ForwardLastFrame(), engine::kRight);

    // Turned during a pause: the facing before the pause stays until the first frame after it.
    bool& paused = GameHooks::Get().isGameFlowPaused;
    paused = true;
    actor.SetRotation(180.0f);
    RunFrames(3);
    ExpectNear(actor.GetTransform_ForwardLastFrame(), engine::kRight);
    paused = false;
    RunFrames(1);
    ExpectNear(actor.GetTransform_ForwardLastFrame(), -engine::kForward);
}

TEST_F(SceneActorBase, ACollidersContactsReachItsOwnerFirstAndThenTheCallback) {
    auto* glove = NodeNamed("Glove").GetComponent<Kelm_Collider>();
    auto* mitt = NodeNamed("Mitt").GetComponent<Kelm_Collider>();
    engine::Collider& bat = *NodeNamed("Bat").GetComponent<engine::Collider>();
    std::vector<std::string>& heard = FielderActor().heard;
    // The callbacks write into the owner's own list, so one list shows both who heard a contact
    // and in which order.
    glove->SetCollisionCallback(Kelm_Collider::eCollisionCallbackType::ke_Enter, [&](const engine::Collision& c) {
        heard.push_back("callback enter " + c.collider->GetNode().Name());
    });
    glove->SetTriggerCallback(Kelm_Collider::eTriggerCallbackType::ke_Exit, [&](engine::Collider& other) {
        heard.push_back("callback exit " + other.GetNode().Name());
    });

    // The contacts are made by hand with only the collider filled in, the one part that the
    // handlers here read.
    const engine::Collision touch{.collider = &bat};
    // All six contacts go through both colliders. The mitt has no callback and does not forward,
    // so it adds nothing to the list.
    for (Kelm_Collider* relay : {glove, mitt}) {
        relay->OnCollisionEnter(touch);
        relay->OnCollisionStay(touch);
        relay->OnCollisionExit(touch);
        relay->OnTriggerEnter(bat);
        relay->OnTriggerStay(bat);
        relay->OnTriggerExit(bat);
    }
    // Four entries from six contacts of the glove: the enter is heard by owner and callback, the
    // stay by the owner alone, and the trigger exit by the callback alone, since Catcher does not
    // record exits.
    EXPECT_EQ(heard, (std::vector<std::string>{"owner enter Bat", "callback enter Bat", "owner stay Bat",
                                               "callback exit Bat"}));

    heard.clear();
    // A null callback takes the old one away; passing contacts on to the owner does not depend on
    // it.
    glove->SetCollisionCallback(Kelm_Collider::eCollisionCallbackType::ke_Enter, nullptr);
    glove->OnCollisionEnter(touch);
    EXPECT_EQ(heard, std::vector<std::string>{"owner enter Bat"});
}

TEST_F(SceneActorBase, AComponentIsLookedForOnTheTouchedNodeBeforeItsOwner) {
    auto own = [](const char* name) {
        return Kelm_Collider::GetComponentFromCollider<Catcher>(*NodeNamed(name).GetComponent<engine::Collider>());
    };
    // The three cases in turn: the glove has no Catcher and falls back on its owner, the mitt has
    // one that goes before the owner's, and the bat has neither a Catcher nor an owner, which
    // gives null.
    EXPECT_EQ(own("Glove"), &FielderActor());
    EXPECT_EQ(own("Mitt"), NodeNamed("Mitt").GetComponent<Catcher>());
    EXPECT_EQ(own("Bat"), nullptr);

    // Searching the children finds one below the touched node first.
    engine::Node* pocket = engine::CreateNode("Pocket", &NodeNamed("Glove"));
    Catcher* below = pocket->AddComponent<Catcher>();
    EXPECT_EQ(
        Kelm_Collider::GetComponentFromColliderChildren<Catcher>(*NodeNamed("Glove").GetComponent<engine::Collider>()),
        below);
}

TEST_F(SceneActorBase, ATriggerZoneCallsItsTargetInEveryFrameInWhoseStepsSomethingStayed) {
    auto* zone = NodeNamed("Zone").GetComponent<Kelm_TriggerZone>();
    const Catcher& scorer = *NodeNamed("Scorer").GetComponent<Catcher>();
    RunFrames(10);
    EXPECT_FALSE(zone->IsTriggered());
    EXPECT_EQ(scorer.calls, 0);

    engine::Node* runner = engine::CreateNode("Runner");
    runner->SetPosition({0, 0, 80});
    runner->AddComponent<engine::SphereCollider>();
    runner->AddComponent<engine::RigidBody>()->SetIsKinematic(true);
    // Twelve frames of 1/60 s are 0.2 s, or about ten fixed steps of 0.02 s. A frame is shorter
    // than a step, so some frames hold none and make no call, which is why a lower bound is
    // checked and not an exact count.
    RunFrames(12);
    EXPECT_TRUE(zone->IsTriggered());
    // One call for each of the frames that had a step, not one for the entry alone.
    EXPECT_GE(scorer.calls, 8);

    // Forty units away is well out of reach. The frames that follow give physics a few steps to
    // notice before the count is taken.
    runner->SetPosition({0, 0, 120});
    RunFrames(6);
    EXPECT_FALSE(zone->IsTriggered());
    const int calls = scorer.calls;
    RunFrames(6);
    EXPECT_EQ(scorer.calls, calls);

    EXPECT_EQ(zone->psz_Message(), "Count");
    EXPECT_EQ(zone->po_MessageTarget(), &NodeNamed("Scorer"));
    // From here on the scorer's count must stand still while the runner is back in the zone.
    zone->Setpo_MessageTarget(&NodeNamed("Fielder"));
    runner->SetPosition({0, 0, 80});
    RunFrames(6);
    EXPECT_EQ(scorer.calls, calls);
    EXPECT_GT(FielderActor().calls, 0) << "the message goes to the target set last";
}

TEST_F(SceneActorBase, APausedGameFlowHoldsATriggerZonesVerdictAndItsMessage) {
    auto* zone = NodeNamed("Zone").GetComponent<Kelm_TriggerZone>();
    const Catcher& scorer = *NodeNamed("Scorer").GetComponent<Catcher>();
    engine::Node* runner = engine::CreateNode("Runner");
    runner->SetPosition({0, 0, 80});
    runner->AddComponent<engine::SphereCollider>();
    runner->AddComponent<engine::RigidBody>()->SetIsKinematic(true);
    RunFrames(6);
    ASSERT_TRUE(zone->IsTriggered());

    bool& paused = GameHooks::Get().isGameFlowPaused;
    paused = true;
    // The runner leaves while the flow is paused, so a zone that kept judging would drop its
    // verdict within these frames.
    runner->SetPosition({0, 0, 120});
    const int calls = scorer.calls;
    RunFrames(6);
    EXPECT_TRUE(zone->IsTriggered()) << "the steps of a pause count for nothing";
    EXPECT_EQ(scorer.calls, calls);
    paused = false;
    RunFrames(6);
    EXPECT_FALSE(zone->IsTriggered());
    // No call is made up for after the pause either, as the runner was gone by the first step that
    // counted.
    EXPECT_EQ(scorer.calls, calls);
}

TEST_F(SceneActorBase, AnEventZoneRaisesWhatItCarriesInTheVisitorsOwnReceiverOrElseInItsOwners) {
    auto& zone = *NodeNamed("BasePath").GetComponent<Kelm_EventSenderTriggerZone>();
    // Two senders: the zone's own with Tag, and the one on its child Bag with Slide. A single
    // visit therefore raises both events.
    EXPECT_EQ(zone.pto_EventSender().size(), 2u);
    auto& shoe = *NodeNamed("Shoe").GetComponent<Kelm_EventReceiver>();
    auto& slider = *NodeNamed("Slider").GetComponent<Kelm_EventReceiver>();
    // Brings the visitor into the zone, takes it out again and only then has both receivers take
    // in their events. Raised events wait for that call, so leaving the zone first does not lose
    // them.
    const auto stayAWhile = [&](const char* visitor) {
        NodeNamed(visitor).SetPosition({0, 0, -80});
        RunFrames(6);
        NodeNamed(visitor).SetPosition({0, 0, -200});
        RunFrames(6);
        shoe.ReceiveEvents();
        slider.ReceiveEvents();
    };

    // The shoe belongs to the slider but has a receiver of its own.
    stayAWhile("Shoe");
    EXPECT_TRUE(shoe.CheckEvent(eBasePathEvent::Tag));
    EXPECT_TRUE(shoe.CheckEvent(eBasePathEvent::Slide));
    EXPECT_FALSE(slider.CheckEvent(eBasePathEvent::Tag));

    // The cleat has no receiver, so the events go to that of its owner. The shoe's Tag is gone
    // because ReceiveEvents replaces what the previous call showed.
    stayAWhile("Cleat");
    EXPECT_FALSE(shoe.CheckEvent(eBasePathEvent::Tag));
    EXPECT_TRUE(slider.CheckEvent(eBasePathEvent::Tag));
    EXPECT_TRUE(slider.CheckEvent(eBasePathEvent::Slide));
}

TEST_F(SceneActorBase, ASenderWiredToAReceiverRaisesItsEventInEveryFrameOutsideAPause) {
    auto& bag = *NodeNamed("Bag").GetComponent<Kelm_EventSender>();
    auto& slider = *NodeNamed("Slider").GetComponent<Kelm_EventReceiver>();
    // The field is set by name through reflection, which stands in for the wiring a scene would
    // do.
    engine::Reflected::Of(bag).FindField("mo_DebugEventReceiver").Set(engine::Ref<Kelm_EventReceiver>(&slider));
    // The first ReceiveEvents clears away what was raised earlier, so the second shows only what
    // came up during the given frames.
    const auto slideRaisedIn = [&](int frames) {
        slider.ReceiveEvents();
        RunFrames(frames);
        slider.ReceiveEvents();
        return slider.CheckEvent(eBasePathEvent::Slide);
    };

    EXPECT_TRUE(slideRaisedIn(1));
    EXPECT_TRUE(slideRaisedIn(1)) << "raised again in the next frame";
    bool& paused = GameHooks::Get().isGameFlowPaused;
    paused = true;
    EXPECT_FALSE(slideRaisedIn(3));
    paused = false;
    EXPECT_TRUE(slideRaisedIn(1));
    // Bag carries event 1, Slide, and wiring it to the receiver raises that event alone.
    EXPECT_FALSE(slider.CheckEvent(eBasePathEvent::Tag));
}

TEST_F(SceneActorBase, ARigidBodysForcePushesItsBodyThroughOneFixedStep) {
    engine::Node* ball = engine::CreateNode("Ball");
    ball->SetPosition({0, 50, 0});
    auto* body = ball->AddComponent<engine::RigidBody>();
    body->SetMass(2.0f);
    // With gravity off and nothing near at a height of 50, the velocity can come only from the
    // force.
    body->SetUseGravity(false);
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<Kelm_RigidBody>()->AddForce({0, 0, 4});
    // Three frames of 1/60 s hold one fixed step of 0.02 s or two: the force acts in the first alone.
    RunFrames(3);
    // A force of 4 on a mass of 2 gives an acceleration of 2, and over 0.02 s a speed of 0.04. A
    // force that lasted through a second step would give 0.08.
    ExpectNear(body->Velocity(), {0, 0, 4.0f / 2.0f * 0.02f});
}

TEST_F(SceneActorBase, APropertyZoneHandsWhatWasBelowItAtItsCreationToVisitorsOfTheSameClass) {
    engine::Node* puddle = engine::CreateNode("Puddle");
    auto paint = [](engine::Node& node, int shade) { node.AddComponent<Paint>()->shade = shade; };
    paint(*puddle, 1);
    paint(*engine::CreateNode("Splash", puddle), 2);
    puddle->AddComponent<Chalk>()->shade = 3;
    // The zone gathers the properties of its node and the nodes below as it is added: shades 1, 2
    // and 3. Adding it any earlier would leave some out.
    auto* zone = puddle->AddComponent<Kelm_PropertyZone>();
    paint(*puddle, 4);
    EXPECT_EQ(zone->pto_Property().size(), 3u) << "what came later is not carried";

    engine::Node* runner = engine::CreateNode("Runner", nullptr);
    runner->SetPosition({0, 0, -50});
    engine::Collider& shoe = *runner->AddComponent<engine::SphereCollider>();
    Paint& shoePaint = *runner->AddComponent<Paint>();
    Chalk& shoeChalk = *runner->AddComponent<Chalk>();
    // Called by hand and twice, as a visitor that stays would cause it: the properties are handed
    // over again at each call.
    zone->HandleOnTriggerStay(shoe);
    zone->HandleOnTriggerStay(shoe);
    // Shade 3 is missing here although Chalk derives from Paint. Classes must be the same, not
    // merely related, and the chalk in turn gets nothing but the 3.
    EXPECT_EQ(shoePaint.applied, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(shoeChalk.applied, (std::vector<int>{3, 3}));
}

TEST_F(SceneActorBase, AMessageZoneSendsWhatItCarriesToTheVisitorsMessagesOfTheSameClassOnItsNodeAlone) {
    engine::Node* siren = engine::CreateNode("Siren");
    siren->AddComponent<Whistle>()->pitch = 1;
    engine::CreateNode("Bell", siren)->AddComponent<Horn>()->pitch = 2;
    siren->AddComponent<Whistle>()->pitch = 3;
    auto* zone = siren->AddComponent<Kelm_CustomMessageZone>();
    // The zone gathers from its children too, hence the horn on Bell. On the visitor's side the
    // search does not go below the touching node.
    EXPECT_EQ(zone->pto_CustomMessage().size(), 3u);

    engine::Node* runner = engine::CreateNode("Runner");
    runner->SetPosition({0, 0, -50});
    engine::Collider& shoe = *runner->AddComponent<engine::SphereCollider>();
    Whistle& whistle = *runner->AddComponent<Whistle>();
    Horn& horn = *runner->AddComponent<Horn>();
    Whistle& below = *engine::CreateNode("Cap", runner)->AddComponent<Whistle>();
    zone->HandleOnTriggerStay(shoe);
    // Both whistles arrive, in the order in which they were added, and the horn's 2 goes to the
    // horn alone.
    EXPECT_EQ(whistle.heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(horn.heard, std::vector<int>{2});
    EXPECT_TRUE(below.heard.empty()) << "only the touching node is visited";
}

TEST_F(SceneActorBase, AMailboxShowsTheLastValueSentFromTheNextUpdateUntilTheOneAfter) {
    CustomMessageManager manager;
    // The mailbox joins the manager when it is made. The manager is declared first and so outlives
    // its mailboxes.
    CustomMessage<Vec3> jump(manager);
    CustomMessage<Vec3> ring(manager);

    jump.Send({1, 0, 0});
    // There is room for one waiting value: the second send replaces the first before anyone could
    // see it.
    jump.Send({2, 0, 0});
    jump.ClearMessage();
    EXPECT_FALSE(jump.Has()) << "nothing shows before an update";
    manager.Update();
    EXPECT_TRUE(jump.Has()) << "clearing does not drop a value that has not shown yet";
    EXPECT_EQ(jump.Get(), Vec3(2, 0, 0));
    EXPECT_FALSE(ring.Has());

    // Nothing was sent since the last update, so this one takes the message down. Has turns false
    // while Get goes on giving the old value, so a reader should ask Has first.
    manager.Update();
    EXPECT_FALSE(jump.Has());
    EXPECT_EQ(jump.Get(), Vec3(2, 0, 0)) << "the last value is kept";

    // A pause holds what was sent until the first update after it; clearing all works in a pause too.
    bool& paused = GameHooks::Get().isGameFlowPaused;
    ring.Send({0, 0, 5});
    // Sets up both states at once: ring is showing, and the jump sent next is still waiting.
    manager.Update();
    jump.Send({3, 0, 0});
    paused = true;
    // Takes down the ring that shows but leaves the waiting jump alone. The update during the
    // pause does nothing, so the jump first shows after the pause.
    manager.ClearAll();
    manager.Update();
    EXPECT_FALSE(ring.Has());
    EXPECT_FALSE(jump.Has());
    paused = false;
    manager.Update();
    EXPECT_TRUE(jump.Has());
    EXPECT_EQ(jump.Get(), Vec3(3, 0, 0));
    EXPECT_FALSE(ring.Has());
    EXPECT_EQ(ring.Get(), Vec3(0, 0, 5));

    // A message of no manager shows only on its own updates.
    CustomMessage<int> loose;
    loose.Send(7);
    // The manager does not know this mailbox, so its update passes it by and the 7 keeps waiting
    // for the mailbox's own.
    manager.Update();
    EXPECT_FALSE(loose.Has());
    loose.Update();
    EXPECT_TRUE(loose.Has());
    EXPECT_EQ(loose.Get(), 7);
}

}  // namespace
}  // namespace framework
