#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;

/// The two popups that teach over the menus: the full-screen one, which pages through a mode's tutorial, and the word
/// about a screen that the user confirms.
class TutorialPopups : public ScenarioTest {
protected:
    TutorialPopups() {
        probe::BootToMainMenu(*this);
        RunSeconds(1.0f);
    }

    /// The full-screen popup, opened as the tutorial panel opens it.
    static FullScreenOnboardingPopupUIView& OpenFullScreen() {
        auto* popup = dynamic_cast<FullScreenOnboardingPopupUIView*>(
            App::V().Popup().Instantiate(UIElementID::Popup::eID::GenericOnboarding));
        EXPECT_NE(popup, nullptr);
        popup->GetNode().SetActive(true);
        popup->Init();
        return *popup;
    }

    static bool FullScreenShown() { return !engine::FindComponents<FullScreenOnboardingPopupUIView>().empty(); }

    static bool WordShown() { return !engine::FindComponents<PopupOnboardingView>().empty(); }

    static const Popup_Onboarding_Manager& Texts() {
        const auto panels = engine::FindComponents<Popup_Onboarding_Manager>();
        EXPECT_EQ(panels.size(), 1u);
        return *panels.front();
    }

    /// The derby hub's word, asked for and let come up.
    const PopupTutorial& RaiseTheDerbysWord() {
        const PopupTutorial* tutorial = OnboardingManager::Instance()->OnboardingDataObj->GetTriggeredPopupTutorial(
            ePopupTutorialCondition::DerbyHub);
        EXPECT_NE(tutorial, nullptr);
        OnboardingManager::Instance()->ProcessPopupTutorial(ePopupTutorialCondition::DerbyHub);
        RunUntil(WordShown, "the derby's word", 5 * probe::kFramesPerSecond);
        RunSeconds(0.5f);
        return *tutorial;
    }
};

// Each select shows the next page, with the title in capitals; the select on the last page closes the popup, so a
// tutorial of one page closes on the first.
TEST_F(TutorialPopups, AModesTutorialShowsAPageASelectAndClosesOnTheSelectAfterTheLast) {
    struct Case {
        const char* name;
        void (FullScreenOnboardingPopupUIView::*show)();
        eUIOnboardingType type;
    };
    for (const Case& one :
         {Case{"derby", &FullScreenOnboardingPopupUIView::ShowDerby, eUIOnboardingType::HomeRunDerby},
          Case{"franchise", &FullScreenOnboardingPopupUIView::ShowFranchise, eUIOnboardingType::Franchise},
          Case{"running", &FullScreenOnboardingPopupUIView::ShowBaseRunning, eUIOnboardingType::Baserunning}}) {
        SCOPED_TRACE(one.name);
        const UIOnboardingTutorial* tutorial = OnboardingManager::Instance()->OnboardingDataObj->GetTutorial(one.type);
        ASSERT_NE(tutorial, nullptr);
        ASSERT_FALSE(tutorial->instructions.empty());
        FullScreenOnboardingPopupUIView& popup = OpenFullScreen();
        (popup.*one.show)();
        RunSeconds(0.5f);
        for (const UIOnboardingItem& page : tutorial->instructions) {
            ASSERT_TRUE(FullScreenShown()) << "closed before the page " << page.title;
            EXPECT_EQ(Texts().titleText->Text(), engine::ToUpper(engine::Localize(page.title)));
            EXPECT_EQ(Texts().infoText->Text(), engine::Localize(page.descriptionMobile));
            Press(Key::Enter);
        }
        RunSeconds(1.0f);
        EXPECT_FALSE(FullScreenShown()) << "still up after the last page";
        EXPECT_FALSE(App::M().Popup().open());
    }
}

// Neither popup goes on back, from the keyboard or the pad; the select closes the one and confirms the other.
TEST_F(TutorialPopups, BackNeverTakesEitherPopupDown) {
    FullScreenOnboardingPopupUIView& popup = OpenFullScreen();
    popup.ShowGeneric(OnboardingManager::Instance()->OnboardingDataObj->uITutorials.front().instructions.front());
    RunSeconds(0.5f);
    Press(Key::Escape);
    Press(PadButton::East);
    RunSeconds(1.0f);
    ASSERT_TRUE(FullScreenShown()) << "the full-screen popup went on back";
    Press(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(FullScreenShown());

    const PopupTutorial& word = RaiseTheDerbysWord();
    Press(Key::Escape);
    Press(PadButton::East);
    RunSeconds(1.0f);
    ASSERT_TRUE(WordShown()) << "the word went on back";
    EXPECT_FALSE(word.IsCompleted());
    Press(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(WordShown());
    EXPECT_TRUE(word.IsCompleted());
}

// Going back to the start screen takes the word down without confirming it, so it comes up again when asked for.
TEST_F(TutorialPopups, AWordTakenDownOnTheWayBackToTheStartIsNotConfirmedAndComesAgain) {
    const PopupTutorial& word = RaiseTheDerbysWord();
    App::M().Menu().SetReturningToStart(true);
    RunSeconds(1.0f);
    App::M().Menu().SetReturningToStart(false);
    EXPECT_FALSE(WordShown());
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_FALSE(word.IsCompleted());

    EXPECT_EQ(&RaiseTheDerbysWord(), &word);
    EXPECT_TRUE(WordShown());
}

}  // namespace
}  // namespace game
