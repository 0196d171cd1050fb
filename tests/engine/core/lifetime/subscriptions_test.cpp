#include "engine/core/lifetime/subscriptions.h"

#include <memory>
#include <optional>
#include <string>

#include "support/engine_test.h"

namespace engine {
namespace {

struct Ear : Trackable {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    void HearCount(int count) { heard += std::string(static_cast<std::size_t>(count), letter); }

    std::string& heard;
    char letter;
    Subscriptions listening;
};

class ScopedSubscriptions : public EngineTest {
protected:
    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
    Event<> event;
};

// Ending takes out the scope's own handlers and no other, even where the same pair was also added plainly, and the
// ones left keep the order in which they were added.
TEST_F(ScopedSubscriptions, ClearEndsOnlyTheScopesOwnHandlersAndKeepsTheOrder) {
    event.Add(&a, &Ear::Hear);
    a.listening.Add(event, &a, &Ear::Hear);
    event.Add(&b, &Ear::Hear);
    a.listening.Add(event, &a, [this] { heard += 'L'; });
    event.Add(&a, &Ear::Hear);

    event.Raise();
    EXPECT_EQ(heard, "aabLa");

    a.listening.Clear();
    EXPECT_TRUE(a.listening.IsEmpty());
    heard.clear();
    event.Raise();
    EXPECT_EQ(heard, "aba");
    EXPECT_EQ(event.Count(), 3);
}

// What Remove did by hand: the subscriber goes (here its scope as a member), and the event no longer holds it; the
// event's own list does not grow as a subscriber comes and goes once a play.
TEST_F(ScopedSubscriptions, ASubscriberThatGoesLeavesNothingBehindInTheEvent) {
    Event<int> counted;
    for (int play = 0; play < 50; ++play) {
        std::optional<Ear> ear(std::in_place, heard, 'x');
        ear->listening.Add(counted, &*ear, &Ear::HearCount);
        counted.Raise(1);
        ear->listening.Clear();
        ear->listening.Add(counted, &*ear, &Ear::HearCount);
    }
    EXPECT_EQ(heard, std::string(50, 'x'));
    EXPECT_EQ(counted.Count(), 0);
    counted.Add(&a, &Ear::HearCount);
    counted.Raise(2);
    EXPECT_EQ(heard, std::string(50, 'x') + "aa");
}

// An event that goes first (the match torn down before the screens that listened to it) is passed over when the
// scope ends later; a sanitizer build reads freed memory here if it is not.
TEST_F(ScopedSubscriptions, AnEventThatIsGoneFirstIsPassedOver) {
    auto doomed = std::make_unique<Event<>>();
    a.listening.Add(*doomed, &a, &Ear::Hear);
    a.listening.Add(event, &a, &Ear::Hear);
    doomed.reset();
    a.listening.Clear();
    event.Raise();
    EXPECT_EQ(heard, "");
}

// A handler that is called once ends itself alone; the scope's other handlers, on this event or another, stay, and
// the scope knows which events it still listens to.
TEST_F(ScopedSubscriptions, EndTakesOutTheHandlersOfOneEventOnly) {
    Event<> other;
    a.listening.Add(event, &a, [this] {
        heard += 'o';
        a.listening.End(event);
    });
    a.listening.Add(other, &a, &Ear::Hear);
    EXPECT_TRUE(a.listening.Holds(event));
    event.Raise();
    event.Raise();
    other.Raise();
    EXPECT_EQ(heard, "oa");
    EXPECT_FALSE(a.listening.IsEmpty());
    EXPECT_FALSE(a.listening.Holds(event));
    EXPECT_TRUE(a.listening.Holds(other));
    EXPECT_FALSE(b.listening.Holds(other));
    a.listening.Clear();
    other.Raise();
    EXPECT_EQ(heard, "oa");
}

// As with Remove, an end asked for during a raise takes effect at the next one.
TEST_F(ScopedSubscriptions, AnEndDuringARaiseWaitsForTheNext) {
    event.Add(&a, [this] { b.listening.Clear(); });
    b.listening.Add(event, &b, &Ear::Hear);
    event.Raise();
    EXPECT_EQ(heard, "b");
    event.Raise();
    EXPECT_EQ(heard, "b");
}

// A copied listener listens to nothing, and a copied event keeps the handlers but not the scope's claim on them:
// ending the scope clears the original, and the copy still calls its own.
TEST_F(ScopedSubscriptions, CopiesOfTheScopeOrOfTheEventDoNotShareTheEnd) {
    a.listening.Add(event, &a, &Ear::Hear);
    Ear copy = a;
    EXPECT_TRUE(copy.listening.IsEmpty());

    Event<> copied = event;
    a.listening.Clear();
    event.Raise();
    copied.Raise();
    EXPECT_EQ(heard, "a");
}

// An event given another's handlers holds none of the ones its scopes added: ending those scopes leaves the newcomers.
TEST_F(ScopedSubscriptions, AnEventAssignedAnothersHandlersKeepsThemWhenItsOldScopesEnd) {
    Event<> other;
    b.listening.Add(other, &b, &Ear::Hear);
    a.listening.Add(event, &a, &Ear::Hear);
    event = other;
    a.listening.Clear();
    event.Raise();
    EXPECT_EQ(heard, "b");
}

}  // namespace
}  // namespace engine
