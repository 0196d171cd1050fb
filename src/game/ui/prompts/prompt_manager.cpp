#include "game/ui/prompts/prompt_manager.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/prompts/prompt_segment_view.h"

namespace game {
namespace {

/// From the middle of the bar, in the interface's units: where the badge of the user begins, less a gap.
constexpr float kRightmostEnd = 700.0f;

}  // namespace

ENGINE_TYPE(PromptManager::Prompt) {
    ENGINE_FIELD(key);
    ENGINE_FIELD(buttonHint);
    ENGINE_FIELD(startDisabled);
}

ENGINE_TYPE(PromptManager, engine::Component) {
    ENGINE_FIELD(prompts);
    ENGINE_FIELD(useStandardPosition);
}

void PromptManager::OnEnable() {
    if (useStandardPosition) {
        GetNode().SetLocalPosition({standardPositionX, standardPositionY, GetNode().LocalPosition().z});
    }
    _themeVersion = engine::Theme::Get().Version();
    for (Prompt& prompt : prompts) {
        auto* segment = App::V().Segment().Instantiate<PromptSegmentView>(eElementID::SegmentPrompt, &GetNode());
        if (segment == nullptr) {
            return;
        }
        segment->GetNode().SetLocalScale(engine::kOne);
        segment->promptText->SetText(engine::Localize(prompt.key));
        segment->SetHint(prompt.buttonHint);
        segment->isVisible = !prompt.startDisabled;
        prompt.promptWidth = segment->promptWidth;
        if (segment->isVisible) {
            segment->Play("Show");
        }
        currentPrompts.emplace_back(segment);
    }
    Arrange();
}

void PromptManager::OnDisable() {
    for (const auto& segment : std::exchange(currentPrompts, {})) {
        if (segment) {
            // Hidden too, in case the bar is enabled again before the end of the frame.
            segment->GetNode().SetActive(false);
            engine::Destroy(&segment->GetNode());
        }
    }
}

void PromptManager::OnLateUpdate() {
    // A key cap is not as wide as a controller's button, so the row is measured again when the symbols change.
    const int themeVersion = engine::Theme::Get().Version();
    if (std::exchange(_themeVersion, themeVersion) != themeVersion) {
        for (const auto& segment : currentPrompts) {
            if (segment) {
                segment->Measure();
            }
        }
    }
    // What a hint draws is known once it is laid out.
    Arrange();
}

void PromptManager::ShowPrompt(ButtonHint hint, bool show) {
    if (show) {
        RevealPrompt(hint);
    } else {
        RemovePrompt(hint, false);
    }
}

void PromptManager::RevealPrompt(ButtonHint hint) {
    if (GetNode().ChildCount() == 0) {
        engine::LogWarning("PromptManager.RevealPrompt() was called before child objects were instantiated.");
        return;
    }
    ChangeVisibility(hint, true, "Show");
}

void PromptManager::RemovePrompt(ButtonHint hint, bool fastHide) {
    ChangeVisibility(hint, false, fastHide ? "FastHide" : "Hide");
}

void PromptManager::ChangeVisibility(ButtonHint hint, bool isVisible, std::string_view state) {
    for (const auto& segment : currentPrompts) {
        if (segment && segment->buttonHint == hint && segment->isVisible != isVisible) {
            segment->Play(state);
            segment->isVisible = isVisible;
        }
    }
    Arrange();
}

void PromptManager::LockPrompt(ButtonHint hint, bool locked) {
    for (const auto& segment : currentPrompts) {
        if (segment && segment->buttonHint == hint) {
            segment->Play(locked ? "Lock" : "Unlock");
        }
    }
}

void PromptManager::RenamePrompt(ButtonHint hint, const std::string& newString) {
    for (const auto& segment : currentPrompts) {
        if (segment && segment->buttonHint == hint) {
            segment->promptText->SetText(newString);
            segment->Play("Show");
            segment->Measure();
        }
    }
    Arrange();
}

void PromptManager::Arrange() const {
    // A hint that is hidden, or that the device in use cannot press, takes neither room nor a gap.
    const auto takesRoom = [](const engine::Ref<PromptSegmentView>& segment) {
        return segment && segment->isVisible && segment->promptWidth > 0.0f;
    };
    float width = 0.0f;
    for (const auto& segment : currentPrompts) {
        if (takesRoom(segment)) {
            width += (width > 0.0f ? distanceBetweenPrompts : 0.0f) + segment->DrawnWidth();
        }
    }
    // The row is centred on the bar, but a long one keeps clear of the user's badge at the bar's right end. A hidden
    // hint stands where the next one does.
    float x = std::min(-width / 2.0f, kRightmostEnd - width);
    for (const auto& segment : currentPrompts) {
        if (!segment) {
            continue;
        }
        segment->GetNode().SetLocalPosition({x, 0.0f, 0.0f});
        if (takesRoom(segment)) {
            x += segment->DrawnWidth() + distanceBetweenPrompts;
        }
    }
}

void PromptManager::ShowAllPrompts(bool show, bool quickly) {
    if (show) {
        PlayOnAll("Show");
    } else {
        PlayOnAll(quickly ? "FastHide" : "Hide");
    }
}

void PromptManager::PlayOnAll(std::string_view state) {
    for (const auto& segment : currentPrompts) {
        if (segment) {
            segment->Play(state);
        }
    }
}

engine::Routine PromptManager::ConvertOnDelay() {
    co_await engine::NextFrame();
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    const bool isLeftHalf = input.GetSplitControllerType(static_cast<int>(App::M().Device().Primary())) ==
                            InputManagerAbstractionLayer::SplitControllerType::LeftHalf;
    for (const auto& segment : currentPrompts) {
        // The bar may have been disabled during the frame, and its segments with it.
        if (!segment) {
            continue;
        }
        engine::Label& label = *segment->buttonHintLabel;
        if (!input.IsUsingSplitControllers()) {
            label.SetText(segment->originalHint);
        } else if (isLeftHalf) {
            label.SetText(engine::Replace(label.Text(), "[b_R1]", "[b_L2]"));
        } else {
            label.SetText(engine::Replace(engine::Replace(label.Text(), "[b_R1]", "[b_R2]"), "[b_L1]", "[b_R1]"));
        }
    }
}

ENGINE_TYPE(PromptToggle, engine::Component) {
    ENGINE_FIELD(_promptManager);
    ENGINE_FIELD(ButtonHint);
    ENGINE_FIELD(showButton);
    type.Method("OnHover", &PromptToggle::OnHover);
}

void PromptToggle::OnHover() {
    if (_promptManager) {
        _promptManager->ShowPrompt(ButtonHint, showButton);
    }
}

ENGINE_TYPE(PromptBarToggle, engine::Component) {
    ENGINE_FIELD(_promptManagerHide);
    ENGINE_FIELD(_promptManagerShow);
    type.Method("OnHover", &PromptBarToggle::OnHover);
}

void PromptBarToggle::OnHover() {
    if (_promptManagerShow) {
        _promptManagerShow->SetActive(true);
    }
    if (_promptManagerHide) {
        _promptManagerHide->SetActive(false);
    }
}

ENGINE_TYPE(PromptBackgroundSingleton, engine::Component) {
    ENGINE_FIELD(_promptBackground);
}

}  // namespace game
