#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/render/screen.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A pass of the GUI drawn by the test, with the place of each label it asks about.
class ImmediateGuiLayout : public EngineTest, public Trackable {
protected:
    ImmediateGuiLayout() { Global<Screen>().ReportSize(1920, 1080); }

    void DrawOnce(std::function<void(ImmediateGui&)> draw) {
        Global<ImmediateGui>().OnPass().Add(this, [this, draw] {
            if (std::exchange(_drawn, true)) {
                return;
            }
            draw(Global<ImmediateGui>());
        });
        RunFrames(2);
    }

private:
    bool _drawn = false;
};

// The window of the last swing leaves room at its top for the button that closes it.
TEST_F(ImmediateGuiLayout, ASpaceRunsDownAColumnAndAcrossARow) {
    constexpr float kSpace = 20.0f;
    Rect first;
    Rect afterSpace;
    Rect left;
    Rect right;
    DrawOnce([&](ImmediateGui& gui) {
        gui.BeginArea({0.0f, 0.0f, 400.0f, 650.0f});
        gui.BeginVertical();
        gui.LayoutLabel("Timing: ");
        first = gui.LastItemRect();
        gui.Space(kSpace);
        gui.LayoutLabel("Contact Point: ");
        afterSpace = gui.LastItemRect();
        gui.BeginHorizontal();
        gui.LayoutLabel("Log:");
        left = gui.LastItemRect();
        gui.Space(kSpace);
        gui.LayoutLabel("message");
        right = gui.LastItemRect();
        gui.EndHorizontal();
        gui.EndVertical();
        gui.EndArea();
    });
    EXPECT_GE(afterSpace.y, first.y + first.height + kSpace) << "down the column";
    EXPECT_EQ(afterSpace.x, first.x);
    EXPECT_GE(right.x, left.x + left.width + kSpace) << "across the row";
    EXPECT_EQ(right.y, left.y);
}

// The developers' menu scrolls its page to a row that the keys have focused, and the page must stay there.
TEST_F(ImmediateGuiLayout, AScrollViewHandsBackTheOffsetItWasGivenAndStaysThere) {
    constexpr float kAskedFor = 100.0f;
    std::vector<float> handedBack;
    Vec2 offset(0.0f, kAskedFor);
    Global<ImmediateGui>().OnPass().Add(this, [&] {
        ImmediateGui& gui = Global<ImmediateGui>();
        gui.SetNextControlName("page");
        offset = gui.BeginScrollView({0.0f, 50.0f, 400.0f, 300.0f}, offset, {400.0f, 1000.0f});
        gui.EndScrollView();
        handedBack.push_back(offset.y);
    });
    RunFrames(4);
    ASSERT_FALSE(handedBack.empty());
    EXPECT_EQ(handedBack, std::vector<float>(handedBack.size(), kAskedFor));
}

}  // namespace
}  // namespace engine
