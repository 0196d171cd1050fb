/*
 * Checks the prompt bar of the main menu and the one of a popup opened over it. The first test
 * compares screenshots taken before and after the popup opens, using helpers that map a widget's
 * rectangle to pixels and measure how much the colours vary or change there. The other two need no
 * pictures: they call NavbarManager directly to hide, reveal, lock and unlock prompts, and read
 * back positions and states. They rely on the prompts found by node name in the menu, so they boot
 * to it first.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/key.h"
#include "engine/render/camera.h"
#include "engine/render/materials/image.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// How far apart two channels of one picture may be and still count as one flat colour, out of 1.
constexpr float kFlatTolerance = 0.02f;

class PopupPrompts : public ScenarioTest {
protected:
    /// The widest difference of any channel within a part of the picture.
    static float Spread(const engine::Image& picture, const engine::UiRect& rect) {
        const engine::Camera& camera = *UIManager::Instance()->UIKitCamera;
        const engine::Vec3 low = camera.WorldToViewportPoint({rect.min, 0.0f});
        const engine::Vec3 high = camera.WorldToViewportPoint({rect.max, 0.0f});
        // The extremes start reversed so that the first pixel replaces both. A rectangle that
        // covers no pixel leaves them so and yields -1, which would pass as flat; the caller
        // therefore checks the width first.
        float least[3] = {1.0f, 1.0f, 1.0f};
        float most[3] = {0.0f, 0.0f, 0.0f};
        // Viewport height grows upwards but picture rows grow downwards, so the top edge gives the
        // first row. With 720 rows, a rectangle from 0.125 to 0.25 covers rows 540 to 629.
        for (int y = static_cast<int>((1.0f - high.y) * picture.height); y < (1.0f - low.y) * picture.height; ++y) {
            for (int x = static_cast<int>(low.x * picture.width); x < high.x * picture.width; ++x) {
                const engine::Color colour = picture.Pixel(x, y);
                const float channels[3] = {colour.r, colour.g, colour.b};
                for (int c = 0; c < 3; ++c) {
                    least[c] = std::min(least[c], channels[c]);
                    most[c] = std::max(most[c], channels[c]);
                }
            }
        }
        return std::max({most[0] - least[0], most[1] - least[1], most[2] - least[2]});
    }

    /// The share of the pixels within a part of two pictures that differ plainly.
    static float Changed(const engine::Image& before, const engine::Image& after, const engine::UiRect& rect) {
        const engine::Camera& camera = *UIManager::Instance()->UIKitCamera;
        const engine::Vec3 low = camera.WorldToViewportPoint({rect.min, 0.0f});
        const engine::Vec3 high = camera.WorldToViewportPoint({rect.max, 0.0f});
        int changed = 0;
        int all = 0;
        for (int y = static_cast<int>((1.0f - high.y) * after.height); y < (1.0f - low.y) * after.height; ++y) {
            for (int x = static_cast<int>(low.x * after.width); x < high.x * after.width; ++x) {
                const engine::Color a = before.Pixel(x, y);
                const engine::Color b = after.Pixel(x, y);
                // A pixel counts once, when its most changed channel moves by more than a tenth,
                // so slight differences in shade are ignored.
                changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.1f ? 1 : 0;
                ++all;
            }
        }
        // An empty rectangle has no pixels to divide by and counts as unchanged.
        return all == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(all);
    }
};

TEST_F(PopupPrompts, APopupOverTheMainMenuHidesTheMenusHintsAndShowsItsOwn) {
    OpenRenderer();
    probe::BootToMainMenu(*this);
    const engine::Widget& quitHint = *engine::FindNode("Navbar_PromptQuit")->GetComponent<engine::Widget>();
    const engine::Image before = Screenshot();
    // Without this the later flatness check would prove nothing, since a hint that was never drawn
    // also leaves a flat picture.
    ASSERT_GT(Spread(before, quitHint.WorldRect()), 0.2f) << "the menu's hint is drawn before any popup";

    Press(engine::Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to quit");
    // Gives the popup half a second to settle before its layout is measured and the second picture
    // is taken.
    RunSeconds(0.5f);

    const auto* popup = dynamic_cast<GenericPopupVariables*>(App::M().Popup().View());
    ASSERT_NE(popup, nullptr);
    // The popup's own row is centred too, and may reach over part of where the menu's hint was.
    engine::UiRect uncovered = quitHint.WorldRect();
    // Moves the left edge of the area to the right end of any active popup prompt that reaches
    // into it, but never past the hint's own right edge. For a hint from 100 to 200, a prompt
    // ending at 130 leaves 70 to check, and one ending at 250 leaves none.
    for (const engine::Node* own : popup->_prompts->Children()) {
        const engine::Widget* item = own->IsActive() ? own->GetComponent<engine::Widget>() : nullptr;
        if (item != nullptr && item->WorldRect().max.x > uncovered.min.x) {
            uncovered.min.x = std::min(item->WorldRect().max.x, uncovered.max.x);
        }
    }
    const engine::Image after = Screenshot();
    // Checks for flatness only if more than a quarter of the hint's width is left uncovered;
    // otherwise the comparison of the two pictures below has to decide alone.
    if (uncovered.Size().x > quitHint.WorldRect().Size().x / 4) {
        EXPECT_LT(Spread(after, uncovered), kFlatTolerance) << "the menu's hint shows under the popup";
    }
    // Where the popup's own hint lies over the menu's, what is drawn there is no longer the menu's.
    EXPECT_GT(Changed(before, after, quitHint.WorldRect()), 0.05f) << "the menu's hint shows under the popup";
    const NavbarManager& hints = *popup->_prompts->GetComponent<NavbarManager>();
    EXPECT_TRUE(hints.IsShowing(InputUtils::eInput::UI_Select));
    EXPECT_TRUE(hints.IsShowing(InputUtils::eInput::UI_Back)) << "back answers no";
}

TEST_F(PopupPrompts, TheMenusBarCentresItsPromptsOneGapApartAndClosesUpOverAHiddenOne) {
    probe::BootToMainMenu(*this);
    const engine::Node& select = *engine::FindNode("Navbar_PromptSelect");
    const engine::Node& quit = *engine::FindNode("Navbar_PromptQuit");
    const NavbarManager& bar = *select.Parent()->GetComponent<NavbarManager>();
    // The local position is taken as the middle of the item, so half its width leads to either
    // edge.
    const auto left = [](const engine::Node& item) {
        return item.LocalPosition().x - item.GetComponent<engine::Widget>()->Size().x / 2;
    };
    const auto right = [](const engine::Node& item) {
        return item.LocalPosition().x + item.GetComponent<engine::Widget>()->Size().x / 2;
    };
    const float gap = left(quit) - right(select);
    EXPECT_GT(gap, 0.0f);
    // A centred row has edges that mirror each other, for example -150 and 150.
    EXPECT_FLOAT_EQ(left(select), -right(quit)) << "the row is centred on the bar";
    EXPECT_FLOAT_EQ(quit.LocalPosition().y, select.LocalPosition().y);

    // Removing twice must be the same as removing once, and so must revealing twice below; the gap
    // compared at the end would show a prompt that was laid out a second time.
    bar.RemoveNavbar(InputUtils::eInput::UI_Select);
    bar.RemoveNavbar(InputUtils::eInput::UI_Select);
    EXPECT_FALSE(bar.IsShowing(InputUtils::eInput::UI_Select));
    EXPECT_FLOAT_EQ(quit.LocalPosition().x, 0.0f) << "the prompt left alone stands in the middle, gap and all";

    bar.RevealNavbar(InputUtils::eInput::UI_Select);
    bar.RevealNavbar(InputUtils::eInput::UI_Select);
    EXPECT_TRUE(bar.IsShowing(InputUtils::eInput::UI_Select));
    EXPECT_FLOAT_EQ(left(quit) - right(select), gap);
}

// Screens switch an action between available and not by locking and revealing its prompt; the bar ignores inputs
// that none of its prompts sends, and forgets every state when it is switched off.
TEST_F(PopupPrompts, ALockedPromptStaysShownUntilRevealedAndTheBarIsBuiltAfreshEachTimeItIsSwitchedOn) {
    using InputUtils::eInput;
    probe::BootToMainMenu(*this);
    NavbarManager& bar = *engine::FindNode("Navbar_PromptSelect")->Parent()->GetComponent<NavbarManager>();
    // Counted before anything is switched, to be compared with the rebuilt bar at the end.
    const std::size_t items = bar.GetNode().Children().size();

    bar.LockNavbar(eInput::UI_Select);
    RunFrames(2);
    EXPECT_TRUE(bar.IsLocked(eInput::UI_Select));
    EXPECT_TRUE(bar.IsShowing(eInput::UI_Select)) << "a locked prompt is dimmed, not hidden";
    EXPECT_FALSE(bar.IsLocked(eInput::UI_Back));
    // Revealing also lifts a lock, so it undoes both hiding and locking; UnlockNavbar below lifts
    // the lock alone.
    bar.RevealNavbar(eInput::UI_Select);
    EXPECT_FALSE(bar.IsLocked(eInput::UI_Select));
    bar.LockNavbar(eInput::UI_Select);
    bar.UnlockNavbar(eInput::UI_Select);
    EXPECT_FALSE(bar.IsLocked(eInput::UI_Select));

    // No prompt of this bar sends UI_Action2. These calls must neither fail nor create a prompt,
    // and the two real ones must stay shown.
    bar.LockNavbar(eInput::UI_Action2);
    bar.RemoveNavbar(eInput::UI_Action2);
    bar.RevealNavbar(eInput::UI_Action2);
    bar.SetNavbarTitle(eInput::UI_Action2, "PromptSelect");
    EXPECT_EQ(bar.GetNavbar(eInput::UI_Action2), nullptr);
    EXPECT_FALSE(bar.IsShowing(eInput::UI_Action2));
    EXPECT_FALSE(bar.IsLocked(eInput::UI_Action2));
    EXPECT_TRUE(bar.IsShowing(eInput::UI_Select));
    EXPECT_TRUE(bar.IsShowing(eInput::UI_Back));

    // Leaves one prompt locked and the other hidden, so that both states would be noticed if they
    // outlived the switch.
    bar.LockNavbar(eInput::UI_Select);
    bar.RemoveNavbar(eInput::UI_Back);
    bar.GetNode().SetActive(false);
    bar.GetNode().SetActive(true);
    // The children are counted two frames after the bar is switched on; a bar that kept its old
    // prompts beside the new ones would have more than before.
    RunFrames(2);
    EXPECT_EQ(bar.GetNode().Children().size(), items) << "the old prompts are gone";
    EXPECT_FALSE(bar.IsLocked(eInput::UI_Select));
    EXPECT_TRUE(bar.IsShowing(eInput::UI_Back));
}

}  // namespace
}  // namespace game
