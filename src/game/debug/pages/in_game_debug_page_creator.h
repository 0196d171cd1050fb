#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/debug/menu/object_page.h"

namespace game {
class BallGameModel;
}  // namespace game

namespace game::debug {

/// Puts the match's pages into the debug menu while the match lives: "Ball game", "Camera", "Replay" and "Metrics" at
/// the top, "Ball" and "Injuries" at the bottom. They are made again over the match once its setup completes.
class InGameDebugPageCreator : public engine::Component {
    ENGINE_DESCRIBED(InGameDebugPageCreator);

public:
    using Pages = std::vector<std::shared_ptr<Page>>;

    static BallGameModel* Model();
    /// Takes the pages of an earlier call out and makes them anew.
    void Create();
    static void AddPage(Pages& pages, const std::shared_ptr<Page>& page);
    static void AddPageAtIndex(Pages& pages, const std::shared_ptr<Page>& page, std::size_t index);
    static void RemovePages(Pages& pages);
    const Pages& CreatedPages() const { return pages; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSetupCompleted();

    Pages pages;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _pageEvents;
};

/// The main menu's counterpart, which adds no page of its own.
class MainMenuDebugPageCreator : public engine::Component {
    ENGINE_DESCRIBED(MainMenuDebugPageCreator);

public:
    void Create() {}
    void OnSetupCompleted() {}
    static void AddPage(InGameDebugPageCreator::Pages& pages, const std::shared_ptr<Page>& page) {
        InGameDebugPageCreator::AddPage(pages, page);
    }
    /// Empties the list whether or not the menu is there.
    static void RemovePages(InGameDebugPageCreator::Pages& pages);

    void OnDestroy() override;

private:
    InGameDebugPageCreator::Pages pages;
};

/// The page "Ball": it follows the match's current ball from play to play.
class VozazeziPage : public ObjectPage {
public:
    VozazeziPage();

    void Dispose() override;

private:
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame();
    void FollowBall();
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game::debug
