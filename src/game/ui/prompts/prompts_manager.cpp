/*
 * Fills bars of button prompts in two ways: `PromptsManager` instantiates a new prompt from a
 * template for each button, while `UIButtonPrompts` switches on prompts from a fixed pool that
 * holds two rows. In both, `Add` first checks the template, then sets the picture and caption,
 * sizes the touch area and lays out the whole row again, since the background must grow with it.
 * The order of `_activePrompts` is the order on screen, and in the pool its size also picks the
 * next prompt to use. The pool's second row shares the icon and caption step, `Take`, but gets no
 * layout or touch area here.
 */
#include "game/ui/prompts/prompts_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"

namespace game {
namespace {

constexpr int kPromptsLayer = 17;
constexpr std::string_view kPromptButtonName = "PromptButton";

constexpr float kCurrentSideLength = 30.0f;
constexpr float kYMenuOffset = 540.0f;
constexpr float kYPromptElementOffset = 11.0f;
constexpr float kPaddingOverTextInPromtButton = 12.0f;
// Both rows draw on one `_prompts` list, the first from index 0 and the second from here, so they
// stay apart only while the first row has at most four prompts.
constexpr std::size_t kFirstOfSecondRow = 4;

// The height to which the second row's icons return when they are hidden; an icon already this
// high is left alone.
constexpr int kPooledIconSize = 18;
// Also serves as a mark: `Take` treats an icon of this height as already enlarged and raised.
constexpr int kShownIconSize = 36;
/// An icon is raised by this share of its height while it has the larger size.
constexpr float kShownIconRise = 0.25f;
/// Pictures wider than these many pixels are shown one and a half times and twice as wide as high.
constexpr float kWideIconPixels = 100.0f;
constexpr float kVeryWideIconPixels = 150.0f;

/// A prompt's template must give it a touch area; without one the prompt is refused before anything is made.
void CheckPromptButton(const engine::Node& prompt) {
    // The callers later use the child and its touch area without testing for null, so they rely on
    // this check having passed.
    const engine::Node* button = prompt.Find(kPromptButtonName);
    if (button == nullptr || button->GetComponent<engine::HitArea>() == nullptr) {
        throw engine::ContentError(
            fmt::format("{}: a prompt needs a child \"{}\" with a touch area", prompt.Name(), kPromptButtonName));
    }
}

float PromptBoundsWidth(const engine::Node& prompt) {
    return engine::WidgetBounds(prompt, prompt).Size().x;
}

/// Stretches the background around the row and a margin at each end; the first prompt is `start` from its left edge.
void LayOutPromptRow(std::span<const engine::Ref<engine::Node>> row, engine::Sprite& background, float gap,
                     float margin, engine::Vec2 start) {
    // Starts one gap short because the loop adds a gap after the last prompt too. Prompts 100 and
    // 60 wide with a gap of 20 and a margin of 30 give 40 + 120 + 80 = 240, which is 30 + 100 + 20
    // + 60 + 30.
    float width = 2.0f * margin - gap;
    for (const auto& prompt : row) {
        width += PromptBoundsWidth(*prompt) + gap;
    }
    background.SetWidth(std::trunc(width));
    // Read only after the width is set, so that the row starts from the left edge of the resized
    // background.
    float x = background.LocalRect().min.x + start.x;
    for (const auto& prompt : row) {
        prompt->SetLocalPosition({x, start.y, 0.0f});
        x += PromptBoundsWidth(*prompt) + gap;
    }
}

// Moves the icon by a share of its present height, so the size must be final before the call; a
// negative share lowers it.
void RaiseIcon(engine::Sprite& icon, float heights) {
    engine::Node& node = icon.GetNode();
    node.SetLocalPosition(node.LocalPosition() + engine::kUp * (heights * icon.Size().y));
}

void EnlargeIcon(engine::Sprite& icon) {
    // The picture's own width decides the shape, so the native size is taken first and then
    // replaced. A picture 160 wide becomes 72 by 36, one of 150 becomes 54 by 36, and one of 100
    // becomes 36 by 36. The rise is then 0.25 * 36 = 9.
    icon.UseNativeSize();
    const float pixels = icon.Size().x;
    const float aspect = pixels > kVeryWideIconPixels ? 2.0f : pixels > kWideIconPixels ? 1.5f : 1.0f;
    icon.SetSize(engine::Vec2(aspect, 1.0f) * static_cast<float>(kShownIconSize));
    RaiseIcon(icon, kShownIconRise);
}

}  // namespace

ENGINE_TYPE(PromptsManager, engine::Component) {
    ENGINE_FIELD(_promptAtlas);
    ENGINE_FIELD(_consoleButtonPromptsBar);
    ENGINE_FIELD(_mobileButtonPromptPrefab);
    ENGINE_FIELD(_consolePromptsContainer);
    ENGINE_FIELD(_consolePrimaryBackground);
    // Registered under a name with an underscore that the member lacks, so the name is spelled
    // out.
    type.Field("_deltaBetweenButtonPrompts", &PromptsManager::DeltaBetweenButtonPrompts);
    type.Field("_mobileDeltaBetweenButtonPrompts", &PromptsManager::MobileDeltaBetweenButtonPrompts);
}

void PromptsManager::OnCreate() {
    ManagerSingleton::OnCreate();
    GetNode().SetLayer(kPromptsLayer);
}

void PromptsManager::Mobile_Set(const Prompts& buttonPrompts, bool makePixelPerfect,
                                const PromptTypes& disabledDefaults) {
    // Keeps the caller's order; only the copy that is drawn gets reordered.
    _activeButtons = buttonPrompts;
    _activePrompts.clear();
    _consoleButtonPromptsBar->SetActive(true);
    _consoleButtonPromptsBar->SetLocalPosition(kPromptsBarShownPosition);
    Status = PromptsBarStatus::Shown;
    int index = 0;
    for (const auto& prompt : OrderButtons(buttonPrompts)) {
        AddWithPos(*prompt, makePixelPerfect, MobileDeltaBetweenButtonPrompts, disabledDefaults,
                   static_cast<int>(buttonPrompts.size()), index++);
    }
}

PromptsManager::Prompts PromptsManager::OrderButtons(Prompts buttonPrompts) {
    // Moves the B prompts to the left end and keeps the order of the rest: A, X, B, Y becomes B,
    // A, X, Y. The argument is taken by value, so the caller's list is untouched.
    std::ranges::stable_partition(buttonPrompts, [](const auto& each) { return each->Type == PromptType::eB_Button; });
    return buttonPrompts;
}

void PromptsManager::AddWithPos(const ButtonPrompt& buttonPrompt, bool /*makePixelPerfect*/,
                                float deltaBetweenButtonsValue, const PromptTypes& disabledDefaults, int totalCount,
                                int currentIndex) {
    using enum ButtonPrompt::Position;
    // The place in the row decides which sprite the prompt gets: one prompt is `CenterAlone`, two
    // are `Left` and `Right`, and three are `Left`, `Center` and `Right`.
    ButtonPrompt::Position position = Center;
    if (totalCount == 1) {
        position = CenterAlone;
    } else if (currentIndex == 0) {
        position = Left;
    } else if (currentIndex == totalCount - 1) {
        position = Right;
    }
    // A prompt of the touch row is never resized to its picture.
    Add(buttonPrompt.Type, buttonPrompt.Label, false, deltaBetweenButtonsValue, disabledDefaults, position);
}

void PromptsManager::Add(PromptType promptType, const std::string& promptString, bool /*makePixelPerfect*/,
                         float /*deltaBetweenButtonsValue*/, const PromptTypes& /*disabledDefaults*/,
                         ButtonPrompt::Position pos) {
    CheckPromptButton(_mobileButtonPromptPrefab->GetNode());
    MobileButtonPrompt& prompt = *engine::Instantiate(*_mobileButtonPromptPrefab, &_consolePromptsContainer->GetNode());
    prompt.GetNode().SetActive(true);
    prompt.SetSprite(pos);
    prompt.Type = promptType;
    if (engine::Label* text = prompt.TextField()) {
        text->SetText(promptString);
    }

    engine::Node& button = *prompt.GetNode().Find(kPromptButtonName);
    SetPromptButtonInput(button, promptType);
    button.GetComponent<engine::HitArea>()->SetSize({prompt.Width(), prompt.Height()});

    _activePrompts.emplace_back(&prompt.GetNode());
    // The touch row has no margin, and its first prompt is placed half a prompt's width in from
    // the left edge.
    LayOutPromptRow(_activePrompts, *_consolePrimaryBackground, MobileDeltaBetweenButtonPrompts, 0.0f,
                    {prompt.Width() * 0.5f, 0.0f});
}

ENGINE_TYPE(UIButtonPrompts, engine::Component) {
    ENGINE_FIELD(_promptAtlas);
    ENGINE_FIELD(_prompts);
    ENGINE_FIELD(_primaryBackground);
    type.Field("_deltaBetweenButtonPrompts", &UIButtonPrompts::DeltaBetweenButtonPrompts);
    type.Field("_leftPromptsInitialPosition2", &UIButtonPrompts::LeftPromptsInitialPosition2);
    type.Field("_rightPromptsInitialPosition2", &UIButtonPrompts::RightPromptsInitialPosition2);
}

void UIButtonPrompts::OnCreate() {
    const std::shared_ptr<engine::Atlas> atlas = PromptAtlas();
    for (engine::Node* child : GetNode().Children()) {
        if (auto* icon = child->GetComponentInChildren<engine::Sprite>(); icon != nullptr && atlas) {
            icon->SetAtlas(atlas);
        }
        child->SetActive(false);
    }
    // It is the parent that moves: it takes this node's local x and z, and a y of -540.
    const engine::Vec3 position = GetNode().LocalPosition();
    GetNode().Parent()->SetLocalPosition({position.x, -kYMenuOffset, position.z});
}

engine::Node* UIButtonPrompts::Take(std::size_t index, PromptType promptType, const std::string& text,
                                    bool makePixelPerfect) {
    // Running out of prompts is not an error for the caller: it gets null, and both rows then
    // leave their lists unchanged.
    if (index >= _prompts.size()) {
        engine::LogWarning("UIButtonPrompts: Not enough prompts in UIPromptsPrefab. Limit is {}",
                           GetNode().ChildCount());
        return nullptr;
    }
    engine::Node* item = _prompts[index];
    // Switched on before the searches below, which, unlike those made on a hidden prompt, do not
    // pass `true`.
    item->SetActive(true);
    if (auto* icon = item->GetComponentInChildren<engine::Sprite>()) {
        // The picture must be set before the sizing, which measures it. An icon still 36 high from
        // earlier use skips `EnlargeIcon`, otherwise it would rise another 9 each time it was
        // reused.
        icon->SetSpriteName(std::string(PromptTextureOf(promptType)));
        if (makePixelPerfect) {
            icon->UseNativeSize();
        } else if (PromptAtlas() && icon->Height() != kShownIconSize) {
            // Without the desktop's atlas the template's size stands.
            EnlargeIcon(*icon);
        }
    }
    if (auto* label = item->GetComponentInChildren<engine::Label>()) {
        label->SetText(text);
    }
    return item;
}

void UIButtonPrompts::Add(PromptType promptType, const std::string& promptString, bool makePixelPerfect) {
    // The first row measures the icon and the caption of each prompt and sizes its touch area by them.
    if (_activePrompts.size() < _prompts.size()) {
        // Checked before `Take` switches the prompt on, so a throw leaves the row as it was. When
        // the row is full there is nothing to check, and `Take` logs and returns null.
        const engine::Node& next = *_prompts[_activePrompts.size()];
        CheckPromptButton(next);
        if (next.GetComponentInChildren<engine::Sprite>(true) == nullptr ||
            next.GetComponentInChildren<engine::Label>(true) == nullptr) {
            throw engine::ContentError(fmt::format("{}: a prompt of the row needs an icon and a caption", next.Name()));
        }
    }
    engine::Node* item = Take(_activePrompts.size(), promptType, promptString, makePixelPerfect);
    if (item == nullptr) {
        return;
    }
    _activePrompts.emplace_back(item);

    const engine::Vec2 iconSize = item->GetComponentInChildren<engine::Sprite>()->Size();
    const float labelWidth = item->GetComponentInChildren<engine::Label>()->Size().x;
    engine::Node& button = *item->Find(kPromptButtonName);
    button.SetActive(true);
    // An icon of 36 by 36 with a label 80 wide gives an area of 40 + 36 + 12 = 88 by 36, placed at
    // x = 20 + 18 = 38.
    button.GetComponent<engine::HitArea>()->SetSize(
        {labelWidth * 0.5f + iconSize.x + kPaddingOverTextInPromtButton, iconSize.y});
    button.SetLocalPosition({labelWidth * 0.25f + std::trunc(iconSize.x / 2.0f), 0.0f, 0.0f});
    // A Start prompt is pressed as A. Otherwise the order of the enum matters: types up to
    // `eY_Button` send their own input, and later ones set none here.
    if (promptType == PromptType::eStart_Button) {
        SetPromptButtonInput(button, PromptType::eA_Button);
    } else if (promptType <= PromptType::eY_Button) {
        SetPromptButtonInput(button, promptType);
    }

    LayOutPromptRow(_activePrompts, *_primaryBackground, DeltaBetweenButtonPrompts, kCurrentSideLength,
                    {kCurrentSideLength, kYPromptElementOffset});
}

void UIButtonPrompts::Add2(PromptType promptType, const std::string& promptString, bool makePixelPerfect) {
    // The second row's first prompt is `_prompts[4]`, its next `_prompts[5]`.
    const std::size_t index = _activePrompts2.size() + kFirstOfSecondRow;
    // A prompt of the second row takes its icon from the prompt atlas whatever its template gave it.
    if (index < _prompts.size() && PromptAtlas()) {
        if (auto* icon = _prompts[index]->GetComponentInChildren<engine::Sprite>(true)) {
            icon->SetAtlas(PromptAtlas());
        }
    }
    if (engine::Node* item = Take(index, promptType, promptString, makePixelPerfect)) {
        _activePrompts2.emplace_back(item);
    }
}

void UIButtonPrompts::Remove(int promptIndex) {
    // `at` throws on an index outside the row, a negative one included, so `erase` is never
    // reached with it. The prompts after the removed one move down by one index.
    _activePrompts.at(promptIndex)->SetActive(false);
    _activePrompts.erase(_activePrompts.begin() + promptIndex);
}

void UIButtonPrompts::RemoveAllPrompts() {
    // The member is emptied before the first prompt is hidden, and the loop runs over the old
    // list.
    for (const auto& prompt : std::exchange(_activePrompts, {})) {
        prompt->SetActive(false);
    }
}

void UIButtonPrompts::RemoveAllPrompts2() {
    for (const auto& prompt : std::exchange(_activePrompts2, {})) {
        auto* icon = prompt->GetComponentInChildren<engine::Sprite>();
        if (icon != nullptr && icon->Height() != kPooledIconSize) {
            // Lowered while still at the larger size: a quarter of 36 undoes the rise of 9,
            // whereas after shrinking to 18 it would lower the icon by only 4.5.
            RaiseIcon(*icon, -kShownIconRise);
            icon->SetSize(engine::Vec2(kPooledIconSize));
        }
        prompt->SetActive(false);
    }
}

void UIButtonPrompts::Destroy() {
    RemoveAllPrompts();
    // With the pool empty, a later `Add` or `Add2` only logs the warning in `Take` and shows
    // nothing.
    _prompts.clear();
}

}  // namespace game
