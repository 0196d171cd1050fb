/*
 * Tests how the camera controller finds the next button in a direction and how it keeps its
 * selection. Button places hit areas under one screen node, and GetNeighbor is then given a list
 * of candidates, a source and a direction. The selection test drives one controller through
 * setting, pending, pushing and popping, and records its announcements to see which calls made a
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;

// Radians in one degree, for the trigonometric functions in AtAngle.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

class Neighbours : public EngineTest {
protected:
    /// A button whose reachable area is a point, or a box of the given size, at a position.
    Node& Button(Vec2 position, Vec2 size = Vec2(0.0f), std::string name = "Button") {
        Node& node = *engine::CreateNode(std::move(name), &_screen);
        node.SetLocalPosition({position, 0.0f});
        node.AddComponent<engine::HitArea>()->SetSize(size);
        return node;
    }

    // Angles run anticlockwise from the right, so 10 degrees lies above the level line and -10
    // below it.
    static Vec2 AtAngle(float distance, float degrees) {
        return {distance * std::cos(degrees * kDegrees), distance * std::sin(degrees * kDegrees)};
    }

private:
    Node& _screen = *engine::CreateNode("Screen");
};

TEST_F(Neighbours, OnlyButtonsWithinFortyFiveDegreesOfTheDirectionQualifyAndTheNearestWins) {
    struct Case {
        std::string name;
        std::vector<Vec2> candidates;
        UIInputState direction;
        int expected;  // index into candidates, -1 for none
    };
    // The near ties turn on a margin of 0.05. A level button at 1.04 beats one at 1.0 that lies 10
    // degrees below, since the gap is 0.04, but loses when it stands at 1.2. Above the line the
    // nearer button wins even by 0.04. Among the three to the right the distances are 5, about
    // 2.24 and 3, so index 1 is expected.
    const std::vector<Case> cases = {
        {"exactly 45 degrees up", {AtAngle(1.0f, 45.0f)}, UIInputState::RIGHT, 0},
        {"exactly 45 degrees down", {AtAngle(1.0f, -45.0f)}, UIInputState::RIGHT, 0},
        {"just outside the cone", {AtAngle(1.0f, 45.01f)}, UIInputState::RIGHT, -1},
        {"level but behind", {{-1.0f, 0.0f}}, UIInputState::RIGHT, -1},
        {"straight below, pressing down", {{0.0f, -3.0f}}, UIInputState::DOWN, 0},
        {"straight below, pressing up", {{0.0f, -3.0f}}, UIInputState::UP, -1},
        {"left of the source", {{-2.0f, 0.5f}, {2.0f, 0.0f}}, UIInputState::LEFT, 0},
        {"the nearest of three to the right", {{5.0f, 0.0f}, {2.0f, 1.0f}, {3.0f, 0.0f}}, UIInputState::RIGHT, 1},
        {"a nearer one below loses to one at most 0.05 farther",
         {{1.04f, 0.0f}, AtAngle(1.0f, -10.0f)},
         UIInputState::RIGHT,
         0},
        {"a nearer one above wins", {{1.04f, 0.0f}, AtAngle(1.0f, 10.0f)}, UIInputState::RIGHT, 1},
        {"a nearer one below wins by more than 0.05", {{1.2f, 0.0f}, AtAngle(1.0f, -10.0f)}, UIInputState::RIGHT, 1},
        {"no direction is the nearest anywhere", {{3.0f, 0.0f}, {-1.0f, -1.0f}}, UIInputState::NONE, 1},
        {"a state that is no direction finds nothing", {{1.0f, 0.0f}}, static_cast<UIInputState>(7), -1},
    };
    const Node& source = Button({0.0f, 0.0f});
    for (const Case& each : cases) {
        // Buttons from earlier cases stay on the screen, but the search is given just this list,
        // so they cannot affect the result.
        std::vector<Node*> candidates;
        for (const Vec2& position : each.candidates) {
            candidates.push_back(&Button(position));
        }
        // An index of -1 means that the search should return null.
        Node* expected = each.expected >= 0 ? candidates[static_cast<std::size_t>(each.expected)] : nullptr;
        EXPECT_EQ(UICameraController::GetNeighbor(candidates, source, each.direction), expected) << each.name;
    }
}

TEST_F(Neighbours, HiddenAndDisabledButtonsAreSkippedAndABoxOverTheSourceIsTheNeighbourEveryWay) {
    const Node& source = Button({0.0f, 0.0f});
    Node& hidden = Button({1.0f, 0.0f});
    hidden.SetActive(false);
    Node& disabled = Button({2.0f, 0.0f});
    disabled.GetComponent<engine::HitArea>()->SetEnabled(false);
    Node& far = Button({3.0f, 0.0f});
    // The row also holds a null entry and the source itself, both to be passed over. The cast is
    // needed because the list takes non-const pointers.
    const std::vector<Node*> row = {nullptr, &hidden, &disabled, &far, const_cast<Node*>(&source)};
    EXPECT_EQ(UICameraController::GetNeighbor(row, source, UIInputState::RIGHT), &far);

    // A box of side 4 around (0.5, 0.5) reaches from -1.5 to 2.5 on both axes and so covers the
    // source at the origin. It then qualifies in directions where its centre alone would not.
    Node& cover = Button({0.5f, 0.5f}, {4.0f, 4.0f});
    const std::vector<Node*> covered = {&far, &cover};
    for (const UIInputState direction :
         {UIInputState::UP, UIInputState::DOWN, UIInputState::LEFT, UIInputState::RIGHT}) {
        EXPECT_EQ(UICameraController::GetNeighbor(covered, source, direction), &cover) << engine::EnumName(direction);
    }
}

TEST_F(Neighbours, ASelectionRefusesNothingAClickBlockerAndItselfAndAnnouncesOnlyARealChange) {
    UICameraController controller;
    std::vector<Node*> announced;
    // The listener records announcements in order, which lets one comparison at the end cover the
    // whole sequence.
    controller.OnCurrentSelectionChanged.Add(&controller,
                                             [&announced](Node* selection) { announced.push_back(selection); });
    Node& first = Button({0.0f, 0.0f});
    Node& second = Button({1.0f, 0.0f});
    Node& blocker = Button({0.0f, 0.0f}, {100.0f, 100.0f}, "CLICKBLOCK");

    // Of these four calls the first alone changes the selection; the repeat, the null and the
    // blocker leave it, and must not be announced.
    controller.SetCurrentSelection(&first);
    controller.SetCurrentSelection(&first);
    controller.SetCurrentSelection(nullptr);
    controller.SetCurrentSelection(&blocker);
    EXPECT_EQ(controller.CurrentSelection(), &first);

    // The push saves the first button so that the pop can bring it back. In between, the second
    // button is merely pending until MoveNextSelection makes it current and empties the pending
    // slot.
    controller.PushSelection();
    controller.SetNextSelection(&second);
    controller.MoveNextSelection();
    EXPECT_EQ(controller.CurrentSelection(), &second);
    EXPECT_EQ(controller.NextSelection(), nullptr);
    controller.MoveNextSelection();
    EXPECT_EQ(controller.CurrentSelection(), &second) << "an empty pending selection changes nothing";
    controller.PopSelection();
    EXPECT_EQ(controller.CurrentSelection(), &first);
    // Going back through PopSelection is a change as well, so the first button is announced a
    // second time.
    EXPECT_EQ(announced, (std::vector<Node*>{&first, &second, &first}));
}

}  // namespace
}  // namespace game
