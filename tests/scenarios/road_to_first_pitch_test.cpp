/*
 * Walks from the start screen to the first pitch of an exhibition three times, each time with one
 * kind of input device. The screens on the way are checked to show more than a flat colour.
 * Meanwhile a handler run with the frames collects the contexts passed through, and at the end
 * that list must equal the expected one exactly.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/materials/image.h"
#include "engine/ui/text/text_table.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

// The way from a fresh profile to the first pitch of an exhibition, with one kind of device at a time.
class RoadToFirstPitch : public ScenarioTest, public engine::Trackable {
protected:
    enum class Hand { Keyboard, Pad, Mouse };

    static constexpr int kFirstPitchFrames = 120 * probe::kFramesPerSecond;

    // Subscribed in the constructor, ahead of the test's body, so that short-lived contexts
    // between two steps are caught too.
    RoadToFirstPitch() {
        OnFrameRun.Add(this, [this](double) { NoteContext(); });
    }

    void NoteContext() {
        std::string context = Observe("context");
        // Keeps what stands before the first dash: 16-x gives 16. Without a dash, find returns
        // npos and the text stays whole.
        context = context.substr(0, context.find('-'));
        // Only changes are added: 3, 3, 76 is kept as 3, 76, while a later return to 3 would be
        // added again.
        if (!context.empty() && (_contexts.empty() || _contexts.back() != context)) {
            _contexts.push_back(context);
        }
    }

    /// What the player sees on arriving: something other than one flat colour.
    void LookAt(eGameFlowContext context) {
        const engine::Image picture = Screenshot();
        ASSERT_FALSE(picture.IsEmpty());
        const engine::Color corner = picture.Pixel(0, 0);
        // Every 16th pixel each way is compared with the one at 0, 0. A picture of 1280 by 720
        // gives 80 by 45 samples, of which at least 21 must differ.
        int differing = 0;
        for (int y = 0; y < picture.height; y += 16) {
            for (int x = 0; x < picture.width; x += 16) {
                differing += static_cast<int>(picture.Pixel(x, y) != corner);
            }
        }
        EXPECT_GT(differing, 20) << "the screen of context " << engine::ToInt(context) << " is blank";
    }

    // Runs the action of the chosen hand alone, then waits for the screen it should lead to.
    void Go(Hand hand, const std::function<void()>& keyboard, const std::function<void()>& pad,
            const std::function<void()>& mouse, eGameFlowContext next) {
        switch (hand) {
            case Hand::Keyboard:
                keyboard();
                break;
            case Hand::Pad:
                pad();
                break;
            case Hand::Mouse:
                mouse();
                break;
        }
        probe::WaitForScreen(*this, next);
    }

    void WalkToFirstPitch(Hand hand) {
        probe::BootToStartScreen(*this);
        // Drops the contexts of the boot. The start screen still stands, so the next frame notes
        // it again as the first entry.
        _contexts.clear();
        LookAt(eStartMenuContext);
        Go(
            hand, [this] { Press(Key::Enter); }, [this] { Press(PadButton::South); }, [this] { Click({0.5f, 0.5f}); },
            eTileMainMenuContext);
        LookAt(eTileMainMenuContext);
        Go(
            hand, [this] { Press(Key::Enter); }, [this] { Press(PadButton::South); },
            [this] { probe::ClickNode(*this, "Exhibition"); }, eExhibitionModeContext);
        LookAt(eExhibitionModeContext);
        Go(
            hand, [this] { Press(Key::Enter); }, [this] { Press(PadButton::South); },
            [this] { probe::ClickText(*this, engine::Localize("TeamSelectionNext")); },
            eExhibitionChoosePitcherContext);
        LookAt(eExhibitionChoosePitcherContext);
        Go(
            hand, [this] { Press(Key::Enter); }, [this] { Press(PadButton::South); },
            [this] { probe::ClickText(*this, engine::Localize("PromptSelect")); }, eExhibitionModifyLineupContext);
        LookAt(eExhibitionModifyLineupContext);
        switch (hand) {
            case Hand::Keyboard:
                Press(Key::P);
                break;
            case Hand::Pad:
                Press(PadButton::Start);
                break;
            case Hand::Mouse:
                probe::ClickText(*this, engine::Localize("PromptStartGame"));
                break;
        }
        // The set-up takes no input and may be over within a frame or two.
        RunUntil([this] { return std::ranges::count(_contexts, "16") > 0; }, "the match's set-up", kFirstPitchFrames);
        LookAt(eInGameSetupContext);
        // There may be no model yet while the match is set up, so IsValid has to be asked first.
        RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->WasBallPitched(); },
                 "the first pitch", kFirstPitchFrames);
        LookAt(eInGameContext);

        // Eight contexts for the seven screens looked at: one that is merely passed through is
        // noted as well. A missing, extra or repeated context fails the comparison.
        const std::vector<std::string> expected = {"3", "76", "33", "4", "45", "39", "16", "17"};
        EXPECT_EQ(_contexts, expected);
    }

    std::vector<std::string> _contexts;
};

TEST_F(RoadToFirstPitch, ByKeyboard) {
    WalkToFirstPitch(Hand::Keyboard);
}

TEST_F(RoadToFirstPitch, ByController) {
    WalkToFirstPitch(Hand::Pad);
}

TEST_F(RoadToFirstPitch, ByMouseAlone) {
    WalkToFirstPitch(Hand::Mouse);
}

}  // namespace
}  // namespace game
