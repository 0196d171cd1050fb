#pragma once

#include <functional>
#include <memory>
#include <span>

#include "framework/core/singleton.h"
#include "game/platform/platform_dependent_assets.h"
#include "game/ui/prompts/button_prompt.h"

namespace game {

/// A screen-wide row of prompts to be touched. The hints that screens show for keys and controllers are
/// PromptManager's, so the operations for those do nothing here.
class PromptsManager : public framework::ManagerSingleton<PromptsManager> {
public:
    enum class PromptsBarStatus { Inactive, Hidden, Shown };
    using Prompts = std::vector<engine::Ref<ButtonPrompt>>;
    using PromptTypes = std::vector<PromptType>;

    static constexpr engine::Vec3 kPromptsBarShownPosition{0.0f, -494.0f, 0.0f};

    PromptsBarStatus Status = PromptsBarStatus::Inactive;
    /// The gap between neighbouring prompts of a menu's row, in interface units.
    float DeltaBetweenButtonPrompts = 0.0f;
    /// The gap between neighbouring prompts of the touch row, in interface units.
    float MobileDeltaBetweenButtonPrompts = 0.0f;

    std::shared_ptr<engine::Atlas> PromptAtlas() const { return _promptAtlas.Get(); }
    static std::span<const std::string_view> PromptTextures() { return kPromptTextures; }

    // The pixel-perfect flag, the gap and the defaults to disable that these take change nothing on the touch row:
    // its prompts keep their template's size, stand MobileDeltaBetweenButtonPrompts apart and are all usable.

    /// Prompts of an earlier call stay where they are.
    void Mobile_Set(const Prompts& buttonPrompts, bool makePixelPerfect = false,
                    const PromptTypes& disabledDefaults = {});
    void AddWithPos(const ButtonPrompt& buttonPrompt, bool makePixelPerfect, float deltaBetweenButtonsValue,
                    const PromptTypes& disabledDefaults, int totalCount, int currentIndex);
    void Add(PromptType promptType, const std::string& promptString, bool makePixelPerfect,
             float deltaBetweenButtonsValue, const PromptTypes& disabledDefaults, ButtonPrompt::Position pos);
    /// Back comes first; the others keep their order.
    static Prompts OrderButtons(Prompts buttonPrompts);

    void Set(const Prompts&, bool /*makePixelPerfect*/, const PromptTypes& /*disabledDefaults*/) {}
    void SetPopupPrompts(const Prompts&, bool /*makePixelPerfect*/, const PromptTypes& /*disabledDefaults*/) {}
    void SetUsableAllPrompts(bool /*usable*/, const PromptTypes& /*exclusions*/ = {}) {}
    void SetPromptUsable(PromptType, bool /*usable*/) {}
    void Hide(const std::function<void()>& /*onHideFinished*/) {}
    void Show() {}
    void Clear() {}
    void ClearPopupPrompts() {}
    void HidePromptsBar() {}
    void ClearActiveButtons() {}
    void RemoveAllPrompts() {}
    void Destroy() {}
    void CreateControllerDisconnectCallback() {}
    Prompts GetCurrentScreenPrompts() const { return {}; }
    PromptTypes GetCurrentScreenPromptStates() const { return {}; }

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PromptsManager);

    PlatformDependentAtlas _promptAtlas;
    engine::Ref<engine::Node> _consoleButtonPromptsBar;
    engine::Ref<MobileButtonPrompt> _mobileButtonPromptPrefab;
    engine::Ref<engine::Widget> _consolePromptsContainer;
    engine::Ref<engine::Sprite> _consolePrimaryBackground;
    std::vector<engine::Ref<engine::Node>> _activePrompts;
    /// What the last Mobile_Set was given.
    Prompts _activeButtons;
};

/// A menu's row of prompts over a fixed pool of its children, centred on a background that stretches to fit.
class UIButtonPrompts : public engine::Component {
public:
    using PromptType = game::PromptType;

    /// The gap between neighbouring prompts, in interface units.
    float DeltaBetweenButtonPrompts = 0.0f;
    engine::Vec3 LeftPromptsInitialPosition2{0.0f};
    engine::Vec3 RightPromptsInitialPosition2{0.0f};

    /// The desktop's form of the prompt atlas, the only one whose pictures are drawn large.
    std::shared_ptr<engine::Atlas> PromptAtlas() const { return _promptAtlas.Get(); }
    engine::Sprite* PrimaryBackground() const { return _primaryBackground; }

    void Add(PromptType promptType, const std::string& promptString, bool makePixelPerfect = false);
    /// To a second row, whose prompts stay where the template has them.
    void Add2(PromptType promptType, const std::string& promptString, bool makePixelPerfect = false);
    /// The others do not move up.
    void Remove(int promptIndex);
    int Count() const { return static_cast<int>(_activePrompts.size()); }
    void RemoveAllPrompts();
    void RemoveAllPrompts2();
    void Destroy();

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(UIButtonPrompts);

    /// Null, with a warning, beyond the end of the pool.
    engine::Node* Take(std::size_t index, PromptType promptType, const std::string& text, bool makePixelPerfect);

    PlatformDependentAtlas _promptAtlas;
    std::vector<engine::Ref<engine::Node>> _prompts;
    std::vector<engine::Ref<engine::Node>> _activePrompts;
    std::vector<engine::Ref<engine::Node>> _activePrompts2;
    engine::Ref<engine::Sprite> _primaryBackground;
};

}  // namespace game
