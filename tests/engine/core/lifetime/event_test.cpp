/*
 * Checks which handlers an event calls, and in what order, when its list, its listeners or the
 * event itself change, even in the middle of a raise. Each listener appends its letter to one
 * shared string, so the string records the calls in order. A raise works through the handlers it
 * began with, skipping those whose owner has died, and changes to the list show from the next
 * raise on.
 */
#include "engine/core/lifetime/event.h"

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Listener : Trackable {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }

    std::string& heard;
    char letter;
};

class Events : public EngineTest {
protected:
    // Declared before the listeners, which keep a reference to it, so that it is built before them
    // and destroyed after them.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<> event;
};

TEST_F(Events, RemoveTakesTheLastOfEqualHandlers) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    // Leaves a, b. Taking out the first match instead would leave b, a and give "ba".
    event.Remove(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(heard, "ab");
}

TEST_F(Events, ChangesDuringARaiseWaitForTheNext) {
    event.Add(&a, [this] {
        // This drops the lambda that is running, and the lines after it still use its captured
        // this, so the event has to keep the closure alive until the call returns. It also has to
        // come before the Add, or it would take the new handler out too.
        event.RemoveAll(&a);
        event.Remove(&b, &Listener::Hear);
        event.Add(&a, &Listener::Hear);
    });
    event.Add(&b, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(heard, "b");
    event.Raise();
    EXPECT_EQ(heard, "ba");
}

// A raise goes on with the handlers it began with however the list changes under it, in a raise nested in it too,
// and every raise after the change has the changed list.
TEST_F(Events, EachOfNestedRaisesKeepsTheHandlersItBeganWith) {
    enum class Change { Add, Remove, RemoveAll, RemoveHandler, Clear, Assign };
    for (const Change change :
         {Change::Add, Change::Remove, Change::RemoveAll, Change::RemoveHandler, Change::Clear, Change::Assign}) {
        heard.clear();
        // The handlers of the turn before refer to locals of that turn by reference, so they have
        // to go before anything is raised again.
        event.Clear();
        int depth = 0;
        EventBase::HandlerId heardByB = 0;
        // The outer raise raises again from its first handler; the inner one changes the list from its second.
        event.Add(&a, [&] {
            // The outer call takes depth from 0 to 1 and raises; the inner call takes it to 2 and
            // does not. The second handler then makes the change once, within the inner raise, and
            // sets depth to 3 so that the outer raise does not repeat it.
            if (depth++ == 0) {
                event.Raise();
            }
        });
        event.Add(&a, [&] {
            if (depth == 2) {
                depth = 3;
                switch (change) {
                    case Change::Add:
                        event.Add(&a, &Listener::Hear);
                        break;
                    case Change::Remove:
                        event.Remove(&b, &Listener::Hear);
                        break;
                    case Change::RemoveAll:
                        event.RemoveAll(&b);
                        break;
                    case Change::RemoveHandler:
                        event.RemoveHandler(heardByB);
                        break;
                    case Change::Clear:
                        event.Clear();
                        break;
                    case Change::Assign:
                        event = Event<>();
                        break;
                }
            }
        });
        heardByB = event.Add(&b, &Listener::Hear);
        event.Raise();
        // One b from the inner raise and one from the outer, although five of the six changes have
        // already taken b out.
        EXPECT_EQ(heard, "bb") << static_cast<int>(change);
        heard.clear();
        // Any value but 0 and 2 would do: it keeps the first two handlers quiet, so that only the
        // changed list is heard.
        depth = 5;
        event.Raise();
        const char* const next[] = {"ba", "", "", "", "", ""};
        EXPECT_EQ(heard, next[static_cast<int>(change)]) << static_cast<int>(change);
    }
}

TEST_F(Events, ACopyAndItsOriginalEachKeepTheirOwnHandlersWhateverTheOtherAddsOrRemoves) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    Event<> copy = event;
    event.Remove(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    copy.Add(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(heard, "bb");
    copy.Raise();
    // The copy holds a, b, a: the two handlers it was made with and its own addition, untouched by
    // the removal from the original.
    EXPECT_EQ(heard, "bbaba");
    Event<> assigned;
    assigned = copy;
    copy.RemoveAll(&a);
    assigned.Raise();
    copy.Raise();
    EXPECT_EQ(heard, "bbabaabab");
}

TEST_F(Events, AHandlerMayThrowOrDestroyListenersAndTheEventItself) {
    auto doomedEvent = std::make_unique<Event<>>();
    auto doomedListener = std::make_unique<Listener>(heard, 'x');
    // The closure destroys the event that holds it and then throws. The raise still has to reach
    // b, pass over the dead listener and report the exception without letting it out.
    doomedEvent->Add(&a, [&] {
        doomedListener.reset();
        doomedEvent.reset();
        throw std::runtime_error("dropped the ball");
    });
    doomedEvent->Add(doomedListener.get(), &Listener::Hear);
    doomedEvent->Add(&b, &Listener::Hear);

    ExpectError("dropped the ball");
    doomedEvent->Raise();
    EXPECT_EQ(heard, "b");
}

TEST_F(Events, ReferencesAndCallbacksStayDeadWhenTheMemoryIsReused) {
    std::optional<Listener> slot(std::in_place, heard, 'x');
    const Ref<Listener> reference = &*slot;
    const std::function<void()> callback = Bind(&*slot, &Listener::Hear);
    // The new listener is built in the same storage, so the address is unchanged and comparing
    // addresses could not tell that the old one is gone.
    slot.emplace(heard, 'y');

    callback();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(reference.Get(), nullptr);
    EXPECT_THROW(reference->Hear(), NullReferenceError);
}

// A lambda may own what ends other handlers of its own event when it goes, as a listener that keeps its subscriptions
// in the closure does: whichever way the lambda goes, those end on a whole list and the rest stay.
TEST_F(Events, AHandlerWhoseLambdaEndsOtherHandlersOfItsEventAsItGoesLeavesTheRestWhole) {
    enum class Way { ById, ByOwner, OwnerGoneBeforeAnAdd };
    for (const Way way : {Way::ById, Way::ByOwner, Way::OwnerGoneBeforeAnAdd}) {
        heard.clear();
        Event<> shout;
        auto owner = std::make_unique<Listener>(heard, 'x');
        auto kept = std::make_shared<Subscriptions>();
        kept->Add(shout, &a, &Listener::Hear);
        // The empty lambda matters for its capture alone. After the reset below it is the last
        // owner of the subscriptions, so dropping it ends the handlers of a on both sides of it
        // while the event is still changing its list.
        const EventBase::HandlerId id = shout.Add(owner.get(), [kept] {});
        kept->Add(shout, &a, &Listener::Hear);
        kept.reset();
        shout.Add(&b, &Listener::Hear);
        switch (way) {
            case Way::ById:
                shout.RemoveHandler(id);
                break;
            case Way::ByOwner:
                shout.RemoveAll(owner.get());
                break;
            case Way::OwnerGoneBeforeAnAdd:
                owner.reset();
                shout.Add(&b, &Listener::Hear);
                break;
        }
        shout.Raise();
        // The last way adds b a second time, hence "bb". An a in the string would mean that the
        // lambda, and the subscriptions in it, had outlived its removal or its owner.
        EXPECT_EQ(heard, way == Way::OwnerGoneBeforeAnAdd ? "bb" : "b") << static_cast<int>(way);
    }
}

}  // namespace
}  // namespace engine
