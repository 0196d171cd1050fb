#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/boot/records/build_platform.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class Popup_Onboarding_Manager;
class UIElement;

/// What the two tutorial popups share: a title and a text, and a match that stands still while they are up.
class OnboardingPopupViewBase : public PopupUIView {
public:
    using PopupUIView::Init;
    void Init() override;
    void OnDestroy() override;

    /// Swaps the two button placeholders of a text, as the tutorial panel does.
    static std::string CorrectStringsForSwitchMapping(const std::string& text);

protected:
    void ShowTexts(const std::string& titleKey, const std::string& textKey) const;
    void CloseAndResume() const;

private:
    ENGINE_DESCRIBED(OnboardingPopupViewBase);

    engine::Ref<Popup_Onboarding_Manager> genericGameplayPanel;
};

/// One instruction, or a tutorial of several pages.
class FullScreenOnboardingPopupUIView : public OnboardingPopupViewBase {
public:
    const UIOnboardingTutorial* CurrentUITutorial() const { return _currentUITutorial; }

    void ShowGeneric(const GameplayOnboardingItem& item) const { ShowTexts(item.Title, item.MobileDescription); }

    void ShowGeneric(const UIOnboardingItem& item) const { ShowTexts(item.title, item.descriptionMobile); }

    void ShowDerby() { ShowTutorial(eUIOnboardingType::HomeRunDerby); }

    void ShowFranchise() { ShowTutorial(eUIOnboardingType::Franchise); }

    void ShowBaseRunning() { ShowTutorial(eUIOnboardingType::Baserunning); }

    /// Closes the popup after the last page.
    void Next();

private:
    ENGINE_DESCRIBED(FullScreenOnboardingPopupUIView);

    void ShowTutorial(eUIOnboardingType type);

    const UIOnboardingTutorial* _currentUITutorial = nullptr;
    int pageIndex = -1;
};

class FullScreenOnboardingPopupUIController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override {
        return true;
    }

private:
    ENGINE_DESCRIBED(FullScreenOnboardingPopupUIController);
};

/// The tutorial of a menu screen, which is completed when the user confirms it.
class PopupOnboardingView : public OnboardingPopupViewBase {
public:
    void ShowGeneric(const PopupTutorial& item);
    void Complete();
    void HandleReturningToStartMenu(bool isReturning) override;

    const PopupTutorial* CurrentTutorial = nullptr;

private:
    ENGINE_DESCRIBED(PopupOnboardingView);
};

class PopupOnboardingController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override {
        return true;
    }

private:
    ENGINE_DESCRIBED(PopupOnboardingController);
};

/// Explains the controls of each category on a picture of a controller.
class ControlsOnboardingPanel : public engine::Component {
public:
    struct Entry {
        std::string Title;
        std::string Description;
        /// One bit for each highlight.
        int HighlightedButtons = 0;
    };

    void Initialize(BuildPlatform platform);

    void AddItem(eControlSchemes category, Entry entry) { _categoryMap[category].push_back(std::move(entry)); }

    int GetCategoryCount(eControlSchemes category) const;
    void ShowOnboarding(eControlSchemes category, int index) const;

private:
    ENGINE_DESCRIBED(ControlsOnboardingPanel);

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Description;
    std::vector<engine::Ref<engine::Sprite>> ConsoleAButtonHighlightSprites;
    std::vector<engine::Ref<engine::Sprite>> ConsoleBButtonHighlightSprites;
    std::vector<engine::Ref<engine::Sprite>> PCButtonHighlightsprites;
    engine::Ref<engine::Node> ConsoleAGamePad;
    engine::Ref<engine::Node> ConsoleBGamePad;
    engine::Ref<engine::Node> PcGamePad;
    std::vector<engine::Ref<engine::Sprite>> _buttonHighlightSprites;
    engine::Ref<engine::Node> _gamePadImage;
    std::map<eControlSchemes, std::vector<Entry>> _categoryMap;
};

/// An entry of the list of controls.
class OnboardingEntry : public engine::Component {
public:
    void Enable(bool enable) const;

    int GetIndex() const { return scrollIndex; }

private:
    ENGINE_DESCRIBED(OnboardingEntry);

    /// The entry's place in the list that scrolls.
    int scrollIndex = 0;
    /// Which entry of its category's list the button opens.
    int entryIndex = 0;
    eControlSchemes Scheme = eControlSchemes::Pitching;
};

}  // namespace game
