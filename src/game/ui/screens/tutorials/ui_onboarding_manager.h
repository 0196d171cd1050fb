#pragma once

#include <memory>
#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

/// Stretches an arrow from a tutorial's text box to the spot that it talks about.
class UIOnboardingPointerArrow : public engine::Component {
public:
    void RecalculateArrow() const;

    void OnStart() override { RecalculateArrow(); }

    engine::Ref<engine::Sprite> arrow;
    engine::Ref<engine::Node> pointFrom;
    engine::Ref<engine::Node> pointTowards;

private:
    ENGINE_DESCRIBED(UIOnboardingPointerArrow);
};

/// A tutorial's text box over a dimmed screen, which may point at a spot.
class Popup_Onboarding_Manager : public SegmentUIView {
public:
    static constexpr float UIRootScaleOffset = 1.0f / 540.0f;

    void SetUseCircles(bool useCircle) const;
    void OnEnable() override;

    /// In the interface's units.
    engine::Vec2 targetPos{0.0f};
    engine::Vec2 frameTargetPos{0.0f};
    engine::Ref<engine::Node> scrim;
    engine::Ref<engine::Node> scrimNoCircle;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Node> lowerLetterbox;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::Label> upperText;
    engine::Ref<engine::Label> continueText;
    engine::Ref<UIOnboardingPointerArrow> arrow;

private:
    ENGINE_DESCRIBED(Popup_Onboarding_Manager);
};

/// Leads the user through the roster editor: popups that he dismisses, and banners that wait for him to act.
class UIOnboardingManager : public framework::ManagerSingleton<UIOnboardingManager> {
public:
    void ManageRostersTutorial();
    /// Ignored unless this is what the current instruction waits for.
    void CompleteInstruction(eManageRostersInstruction type);
    bool IsActive(eUIOnboardingType screen) const;
    /// Whether one of the tutorial's popups is up, over a page whose rows it has switched off.
    bool IsShowingPopup() const { return _inputStatus == eInputStatus::DisplayingMessageWindow; }
    void ExitTutorial();
    /// Null when there is none.
    const UIOnboardingItem* CurrentInstruction() const;

    // The roster tutorial only waits for what the user does; it never stands in for his input, so asked as an input
    // source it reports none.
    float GetAxis(std::string_view axisName) const { return 0.0f; }
    bool GetKeyDown(std::string_view keyName) const { return false; }
    bool GetKeyUp(std::string_view keyName) const { return false; }
    bool GetButtonDown(std::string_view buttonName) const { return false; }
    bool IsDrivingInput() const { return false; }

    void Init() override;
    void OnUpdate() override;

    std::shared_ptr<OnboardingData> OnboardingDataObj;
    const UIOnboardingTutorial* CurrentPreset = nullptr;

private:
    ENGINE_DESCRIBED(UIOnboardingManager);

    enum class eInputStatus { Idle, DisplayingMessageWindow };

    void ShowTutorialPopup(const UIOnboardingItem& item);
    void DismissPopup();
    void ShowUpperText(const UIOnboardingItem& item);
    void LockEditorPrompts(bool isLocked) const;
    void SetEditorInput(bool isEnabled) const;
    engine::Routine EnableEditorInputLater();

    int instructionIndex = -1;
    eInputStatus _inputStatus = eInputStatus::Idle;
    /// The banner is up, or waits under a question asked over the editor.
    bool _hasUpperText = false;
};

}  // namespace game
