#pragma once

#include <string>
#include <vector>

#include "game/ui/framework/elements/ui_view.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace engine {
class Widget;
}  // namespace engine

namespace game {

/// The base of a reusable piece of a screen, made from a template that is registered under an element id.
class SegmentUIView : public UIView {
    ENGINE_DESCRIBED(SegmentUIView);
};

class SegmentUIViewManager {
public:
    static SegmentUIViewManager& Instance();

    /// At the parent's origin. Null when there is no template, or no segment on its root.
    SegmentUIView* Instantiate(eElementID id, engine::Node* parent, bool initiallyActive);

    template <class T>
    T* Instantiate(eElementID id, engine::Node* parent, bool initiallyActive = true) {
        return dynamic_cast<T*>(Instantiate(id, parent, initiallyActive));
    }
};

/// Switches the animated background of the front-end menus.
class MenuBackgroundManager : public SegmentUIView {
public:
    /// Of the first node with the background's tag, if there is one.
    static void ActivateFirst(bool show);
    void ActivateBackground(bool show);

    void OnCreate() override { ActivateBackground(true); }

private:
    ENGINE_DESCRIBED(MenuBackgroundManager);

    engine::Ref<engine::Node> consoleBackground;
    engine::Ref<engine::Node> mobileBackground;
};

/// The path to the screen, at the top left. With a heading label, the path's last title goes there, large.
class TitleBarView : public SegmentUIView {
public:
    using UIElement::Init;
    void Init(std::string_view breadcrumb, bool showMode);
    void InitWithPath(std::string_view path, std::string_view breadcrumb);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(TitleBarView);

    void ShowTitle(const std::string& title);

    engine::Ref<engine::Label> labelTitle;
    engine::Ref<engine::Label> labelHeading;
    engine::Ref<engine::Node> anchor;
    engine::Ref<engine::Widget> ReferenceColor;
    engine::Vec2 screenPosition{-960.0f, 540.0f};
    /// For a screen that names its title in its template and not in its code.
    std::string titleKey;
    /// The bar names the game mode beside the title.
    bool showsMode = false;
};

/// Names the song that the menus are playing.
class HUDMusic : public SegmentUIView {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(HUDMusic);

    std::vector<std::string> songNames;
    std::vector<std::string> songDisplayName;
    engine::Ref<engine::Label> label;
};

class LoadingBarSegmentUIView : public SegmentUIView {
public:
    void SetLoadingBarValue(float v);

private:
    ENGINE_DESCRIBED(LoadingBarSegmentUIView);

    engine::Ref<engine::Sprite> bar;
};

}  // namespace game
