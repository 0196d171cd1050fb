#include "engine/scene/enabled_set.h"

#include <memory>
#include <string>

#include "support/engine_test.h"

namespace engine {
namespace {

struct Member : Trackable {
    explicit Member(char letter) : letter(letter) {}

    char letter;
};

std::string Visit() {
    std::string visited;
    EnabledSet<Member>::ForEach([&visited](const Member& member) { visited += member.letter; });
    return visited;
}

using EnabledSets = EngineTest;

// Members that leave, between visits or during one, and members that go without leaving, are not visited; the rest
// keep the order in which they joined, and one that joins again comes last.
TEST_F(EnabledSets, VisitTheMembersThatStayInTheOrderTheyJoined) {
    Member a('a');
    Member b('b');
    Member c('c');
    auto gone = std::make_unique<Member>('g');
    for (Member* member : {&a, &b, gone.get(), &c}) {
        EnabledSet<Member>::Join(member);
    }
    EXPECT_EQ(Visit(), "abgc");

    gone.reset();
    EXPECT_EQ(Visit(), "abc");

    std::string visited;
    EnabledSet<Member>::ForEach([&](const Member& member) {
        visited += member.letter;
        if (&member == &a) {
            EnabledSet<Member>::Leave(&b);
            EnabledSet<Member>::Join(&b);
        }
    });
    EXPECT_EQ(visited, "ac");
    EXPECT_EQ(Visit(), "acb");

    EnabledSet<Member>::Leave(&a);
    EXPECT_EQ(Visit(), "cb");
    EnabledSet<Member>::Leave(&c);
    EnabledSet<Member>::Leave(&b);
    EXPECT_EQ(Visit(), "");
}

}  // namespace
}  // namespace engine
