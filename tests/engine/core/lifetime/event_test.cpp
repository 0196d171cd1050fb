#include "engine/core/lifetime/event.h"

#include "engine/core/lifetime/ref.h"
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
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<> event;
};

TEST_F(Events, RemoveTakesTheLastOfEqualHandlers) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(heard, "ab");
}

TEST_F(Events, ChangesDuringARaiseWaitForTheNext) {
    event.Add(&a, [this] {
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
    slot.emplace(heard, 'y');

    callback();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(reference.Get(), nullptr);
    EXPECT_THROW(reference->Hear(), NullReferenceError);
}

}  // namespace
}  // namespace engine
