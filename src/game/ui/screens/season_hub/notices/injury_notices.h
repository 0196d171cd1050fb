#pragma once

#include "engine/core/lifetime/event.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

/// Tells the player of one of his club's new injuries. Every screen that shows the notices opens it again and again,
/// one player each, until the process-wide mark says that the last one has been shown.
class NewlyInjuredPopupUIView : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);
    engine::Event<eAnimationList> OnAnimationFinished;

    /// Before the first notice of a screen: none are due when the count is 0.
    static void ResetDisplayIndex(int displayCount, Device primaryDevice);
    static bool IsDisplayCompleted();

    void OnStart() override;
    /// Its one button, clicked, closes it as select does.
    void OnButtonPressed(eElementID id) override;
    void OnAnimationCallback(int animationId);

private:
    ENGINE_DESCRIBED(NewlyInjuredPopupUIView);

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> acceptPrompt;
    engine::Ref<engine::Picture> injuredPortrait;
    engine::Ref<engine::Picture> injuredPortraitShadow;
    engine::Ref<engine::Picture> injuredTeamLogo;
    engine::Ref<engine::Label> injuredName;
    engine::Ref<engine::Label> injuredDuration;
};

/// One slot of the recovery notice.
struct HealedPlayerSlot {
    ENGINE_DESCRIBED(HealedPlayerSlot);

    engine::Ref<engine::Label> Position;
    engine::Ref<engine::Label> Number;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Details;
    engine::Ref<engine::Node> Group;
};

/// Tells the player which of his injured men are ready to return: three by name, and a line for the others.
class NewlyHealedPopupUIView : public PopupUIView {
public:
    static constexpr int kSlots = 3;

    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);
    engine::Event<eAnimationList> OnAnimationFinished;

    void OnStart() override;
    void OnButtonPressed(eElementID id) override;
    void OnAnimationCallback(int animationId);

private:
    ENGINE_DESCRIBED(NewlyHealedPopupUIView);

    engine::Ref<engine::Label> notShownLabel;
    HealedPlayerSlot injured1;
    HealedPlayerSlot injured2;
    HealedPlayerSlot injured3;
};

/// Closes an injury notice on select.
class InjuryInfoPopupUIController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(InjuryInfoPopupUIController);
};

/// Closes a recovery notice on select.
class InjuryReturningPopupUIController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(InjuryReturningPopupUIController);
};

}  // namespace game
