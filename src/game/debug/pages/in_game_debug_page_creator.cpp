/*
 * Builds the debug menu's pages for a running match and takes them out again when the component is
 * destroyed. A first set is made at start and a new one when the match model reports its setup
 * complete. The list of pages mirrors what was put into the menu, so adding writes to both and
 * removal walks the list. The ball page looks after itself: it listens to the model and moves on
 * to the current ball.
 */
#include "game/debug/pages/in_game_debug_page_creator.h"

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/pages/metrics_manager.h"
#include "game/debug/replay_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/injury_tracker.h"

namespace game::debug {

namespace {

// Positions at the head of the menu. Two pages share the second one on purpose of order: "Metrics"
// goes in at 1, "Camera" at 1 pushes it to 2, and "Replay" at 2 pushes it to 3.
constexpr std::size_t kFirstMatchPage = 0;
constexpr std::size_t kSecondMatchPage = 1;
constexpr std::size_t kThirdMatchPage = 2;

}  // namespace

ENGINE_TYPE(InGameDebugPageCreator, engine::Component) {}
ENGINE_TYPE(MainMenuDebugPageCreator, engine::Component) {}

BallGameModel* InGameDebugPageCreator::Model() {
    return BallGameModel::Instance();
}

void InGameDebugPageCreator::OnStart() {
    if (!DebugFlagOn()) {
        return;
    }
    // The match's metrics go with its scene.
    if (!MetricsManager::IsValid()) {
        // Must come before Create, which adds the "Metrics" page only if the manager is already
        // there.
        engine::CreateNode("MetricsManager", &GetNode())->AddComponent<MetricsManager>();
    }
    Create();
    if (BallGameModel* model = Model()) {
        _pageEvents.Add(model->OnSetupCompleted, this, &InGameDebugPageCreator::OnSetupCompleted);
    }
}

void InGameDebugPageCreator::OnDestroy() {
    if (!DebugFlagOn()) {
        return;
    }
    // Ends the setup handler first, so that no late event can build pages again for a component
    // that is going away.
    _pageEvents.Clear();
    RemovePages(pages);
}

void InGameDebugPageCreator::OnSetupCompleted() {
    if (DebugFlagOn()) {
        Create();
    }
}

void InGameDebugPageCreator::Create() {
    if (!DebugFlagOn() || !DebugMenu::IsValid()) {
        return;
    }
    // Runs before the model is checked, so pages of a match that is gone leave the menu even when
    // no new ones can be made.
    RemovePages(pages);
    BallGameModel* model = Model();
    if (!model) {
        return;
    }
    AddPageAtIndex(pages, std::make_shared<ObjectPage>("Ball game", *model), kFirstMatchPage);
    AddPage(pages, std::make_shared<VozazeziPage>());
    if (MetricsManager::IsValid()) {
        AddPageAtIndex(pages, std::make_shared<ObjectPage>("Metrics", *MetricsManager::Instance()), kSecondMatchPage);
    }
    if (CameraManager::IsValid()) {
        AddPageAtIndex(pages, std::make_shared<ObjectPage>("Camera", *CameraManager::Instance()), kSecondMatchPage);
    }
    if (ReplayManager::IsValid()) {
        AddPageAtIndex(pages, std::make_shared<ObjectPage>("Replay", *ReplayManager::Instance()), kThirdMatchPage);
    }
    if (model->InjuryTracker()) {
        AddPage(pages, std::make_shared<ObjectPage>("Injuries", *model->InjuryTracker()));
    } else {
        // Without a tracker the page is still added, with no object behind it; the call after
        // setup makes it anew.
        AddPage(pages, std::make_shared<ObjectPage>("Injuries"));
    }
}

void InGameDebugPageCreator::AddPage(Pages& pages, const std::shared_ptr<Page>& page) {
    if (DebugFlagOn() && DebugMenu::IsValid()) {
        // The list and the menu change together, so RemovePages meets no page that was never
        // added.
        pages.push_back(page);
        DebugMenu::Instance()->Add(page);
    }
}

void InGameDebugPageCreator::AddPageAtIndex(Pages& pages, const std::shared_ptr<Page>& page, std::size_t index) {
    if (DebugFlagOn() && DebugMenu::IsValid()) {
        pages.push_back(page);
        DebugMenu::Instance()->AddAtIndex(page, index);
    }
}

void InGameDebugPageCreator::RemovePages(Pages& pages) {
    if (!DebugFlagOn()) {
        return;
    }
    if (DebugMenu::IsValid()) {
        for (const std::shared_ptr<Page>& page : pages) {
            DebugMenu::Instance()->Remove(page);
        }
    }
    // The list is emptied even without a menu, which drops this component's hold on the pages.
    pages.clear();
}

void MainMenuDebugPageCreator::RemovePages(InGameDebugPageCreator::Pages& pages) {
    if (DebugMenu::IsValid()) {
        for (const std::shared_ptr<Page>& page : pages) {
            DebugMenu::Instance()->Remove(page);
        }
    }
    pages.clear();
}

void MainMenuDebugPageCreator::OnDestroy() {
    RemovePages(pages);
}

// Subscribes but shows no ball yet; the first one arrives with a play reset or a restored game.
VozazeziPage::VozazeziPage() : ObjectPage("Ball") {
    if (!DebugFlagOn() || !BallGameModel::IsValid()) {
        return;
    }
    _subscriptions.Add(BallGameModel::Instance()->OnPlayReset, this, &VozazeziPage::OnPlayReset);
    _subscriptions.Add(BallGameModel::Instance()->OnRestoreInProgressGame, this,
                       &VozazeziPage::OnRestoreInProgressGame);
}

void VozazeziPage::Dispose() {
    // The handlers end before the base part is disposed, so no event can set an object on a
    // disposed page.
    _subscriptions.Clear();
    ObjectPage::Dispose();
}

void VozazeziPage::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    FollowBall();
}

void VozazeziPage::OnRestoreInProgressGame() {
    FollowBall();
}

void VozazeziPage::FollowBall() {
    if (!DebugFlagOn() || !BallGameModel::IsValid()) {
        return;
    }
    // With no ball at the moment, the page keeps the object it had.
    if (const engine::Ref<Vozazezi>& ball = BallGameModel::Instance()->Vozazezi()) {
        SetObject(ShownObject::Of(*ball.Get()));
    }
}

}  // namespace game::debug
