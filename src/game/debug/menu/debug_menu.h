#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"
#include "game/debug/menu/page.h"

namespace game::debug {

class Button;
class Panel;
class ScrollView;

/// The developers' menu over the left third of the screen: one page at a time from a stack whose bottom is the root
/// page, with "<" to go back, "X" to close, and a page area that scrolls. Other parts of the game add their pages to
/// the root page when they start and remove them when they end. It exists only with the debug flag.
class DebugMenu : public framework::ManagerSingleton<DebugMenu>, public IPageStack {
    ENGINE_DESCRIBED(DebugMenu);

public:
    static constexpr float kButtonWidth = 30.0f;
    static constexpr float kButtonHeight = 20.0f;
    static constexpr float kEdge = 5.0f;
    static constexpr float kPageTop = 50.0f;

    /// Raised by every Hide, also of a menu already hidden.
    engine::Event<> OnHidden;

    /// Puts a menu into the scene when the debug flag is set and there is none; returns it, or null.
    static DebugMenu* Create();

    void Show();
    void Hide();
    bool IsVisible() const;

    void Add(const std::shared_ptr<Page>& page);
    /// Throws std::out_of_range for an index outside 0 to the number of the root page's entries.
    void AddAtIndex(const std::shared_ptr<Page>& page, size_t index);
    /// Takes the page's entry off the root page (disposing the page) and off the stack with what lies above it.
    void Remove(const std::shared_ptr<Page>& page);

    void SetTop(const std::shared_ptr<Page>& page) override;
    void Push(const std::shared_ptr<Page>& page) override;
    void Pop() override;
    /// Null when the stack is empty.
    std::shared_ptr<Page> TopPage() const;
    const std::shared_ptr<Page>& RootPage() const { return _rootPage; }
    /// The frame's caption: the build name, if any, and the top page's title.
    std::string FrameTitle() const;
    /// Where the menu lies on the screen, for whoever must leave the pointer to it.
    engine::Rect Frame() const;
    /// Where the hidden menu's tab lies, a click on which opens it.
    engine::Rect OpenerRect() const;

    // Steps of keys and pads: up, down and Enter go to the top page; Back pops, and hides the menu at the root.
    void OnUp();
    void OnDown();
    void OnEnter();
    void OnBack();

    std::string buildName;

protected:
    void Init() override;
    void DoDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    /// Sizes the frame, the close button and the page area to the screen as it now is.
    void FitScreen();
    void OnGui();
    void OnPrev(Button& button);
    void OnClose(Button& button);
    void UpdateTop();

    std::shared_ptr<Page> _rootPage;
    std::vector<std::shared_ptr<Page>> _stack;
    std::shared_ptr<Container> _root;
    std::shared_ptr<Panel> _background;
    std::shared_ptr<ScrollView> _pageHolder;
    std::shared_ptr<Button> backButton;
    std::shared_ptr<Button> _closeButton;
    /// The screen's size when the frame was last fitted to it.
    engine::Vec2 _fittedScreen{-1.0f};
    /// The debug pass, while the menu is enabled.
    engine::Subscriptions _gui;
};

}  // namespace game::debug
