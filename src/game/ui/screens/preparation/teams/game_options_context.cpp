/*
 * Runs the popup in which a user sets the length, mercy rule, time of day and fielding controls of
 * the coming game. Enter fills one stepper for each from the game setup and the requesting user's
 * options. There is no separate confirmation: Back travels from the view to the component as an
 * event, and the component applies the steppers' values before it asks for the context to end.
 * Rows are addressed by enum value, and a stepper's value is the index of its label.
 */
#include "game/ui/screens/preparation/teams/game_options_context.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/global_data.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/exhibition.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/steppers/ui_stepper.h"

namespace game {

ENGINE_TYPE(OptionsHeader, engine::Component) {
    ENGINE_FIELD(_promptTemplate);
    ENGINE_FIELD(_promptsContainer);
}

ENGINE_TYPE(GameOptionsVariables, PopupUIView) {
    ENGINE_FIELD(steppers);
    ENGINE_FIELD(header);
    type.Method("OnAnimationCallback", &GameOptionsVariables::OnAnimationCallback);
}

ENGINE_TYPE(GameOptionsView, UIScreenView) {}

namespace {

/// Whether the game that the popup prepares has its length fixed by its season.
bool HasFixedLength() {
    // The screen beneath knows which game it prepares; without one, the match's mode tells.
    if (const TeamSelectionView* teams = UIScreenFactory::TeamSelectionViewInstance()) {
        // When a team select screen exists its state alone decides, even if the answer is false;
        // the game setup is asked only when there is no such screen.
        switch (teams->ScreenState()) {
            case eGameFlowContext::eFranchiseTeamSelectDisplayContext:
            case eGameFlowContext::eStandAlonePostSeasonSelectDisplayContext:
            case eGameFlowContext::eSeasonModeContext:
            case eGameFlowContext::eNewFranchiseContext:
            case eGameFlowContext::eStandAlonePostSeasonModeContext:
                return true;
            default:
                return false;
        }
    }
    return GameSetup::Current().IsSeasonMode();
}

}  // namespace

void OptionsHeader::Set(const std::vector<Entry>& prompts) {
    using enum ButtonPrompt::Position;
    Clear();
    for (const Entry& prompt : prompts) {
        const bool isLast = &prompt == &prompts.back();
        // One prompt stands alone in the centre, two become Left and Right, three become Left,
        // Center and Right. An empty list marks the first prompt, which is why Clear has to run
        // before the loop.
        const ButtonPrompt::Position first = isLast ? CenterAlone : Left;
        Add(prompt.type, prompt.label, _activePrompts.empty() ? first : (isLast ? Right : Center));
    }
}

void OptionsHeader::Add(PromptType type, std::string text, ButtonPrompt::Position position) {
    ButtonPrompt* prompt = engine::Instantiate(*_promptTemplate, _promptsContainer);
    prompt->GetNode().SetActive(true);
    // Init needs the text before the move below gives it away.
    prompt->Init(type, text).SetSprite(position);
    if (engine::Node* button = prompt->GetNode().Find("PromptButton")) {
        SetPromptButtonInput(*button, type);
    }
    if (prompt->TextField() != nullptr) {
        prompt->TextField()->SetText(std::move(text));
    }
    _activePrompts.push_back(prompt);
}

void OptionsHeader::Clear() {
    // The list is emptied before anything is destroyed, so it does not refer to prompts that are
    // gone.
    for (const ButtonPrompt* prompt : std::exchange(_activePrompts, {})) {
        engine::Destroy(prompt != nullptr ? &prompt->GetNode() : nullptr);
    }
}

// Only the first prompt of the type is changed; without one the call does nothing.
void OptionsHeader::SetPromptUsable(PromptType type, bool usable) const {
    for (ButtonPrompt* prompt : _activePrompts) {
        if (prompt->Type == type) {
            prompt->SetUsable(usable);
            return;
        }
    }
}

void GameOptionsView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<GameOptionsVariables>();
    _soundMap[UISound::SoundType::eBack] = UISound::SoundEvent::eUnpause;
    ArrangeRows();
}

// The button list is rebuilt from the steppers, so a repeated call adds no duplicates. With four
// rows, a season leaves three reachable and any other game all four.
void GameOptionsView::ArrangeRows() const {
    const bool isLengthFixed = HasFixedLength();
    _menuVariables->buttons.clear();
    for (const engine::Ref<UITextStepper>& stepper : _menuVariables->steppers) {
        const bool isReachable = !isLengthFixed || stepper.Get() != &GetStepper(eGameOptionsStepper::GameLength);
        if (isReachable) {
            _menuVariables->buttons.push_back(&stepper->GetNode());
        }
        // A season's length stays in view; neither the keys nor the pointer can park on it.
        if (auto* area = stepper->GetNode().GetComponent<engine::HitArea>()) {
            area->SetEnabled(isReachable);
        }
    }
}

void GameOptionsView::Show() {
    UIScreenView::Show();
    _menuVariables->SetControllerIndex(PrimaryDevice());
    _menuVariables->OnAnimationFinished.Add(this, &GameOptionsView::OnAnimationFinished);
    _menuVariables->Input().AddEventReceiver(UIInputType::BACK, this, &GameOptionsView::HandleBackInput);
    _menuVariables->header->Set({{PromptType::eB_Button, engine::Localize("PromptBack")}});
    OnEntered();
}

// Only starts the way out: the base Hide and OnLeft wait until the Outro clip is reported as
// finished. Input is suspended first, so that a second Back does not come in while the clip plays.
void GameOptionsView::Hide() {
    _menuVariables->Input().Suspend();
    ScreenParts::Play(uiObject, "Outro");
}

void GameOptionsView::OnAnimationFinished(GameOptionsVariables::eAnimationList clip) {
    if (clip == GameOptionsVariables::eAnimationList::Outro) {
        UIScreenView::Hide();
        OnLeft();
    }
}

bool GameOptionsView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    OnBackSelected();
    return true;
}

// The enum value is the index into the steppers, so the order of that list must match the enum; a
// missing row makes at() throw.
UITextStepper& GameOptionsView::GetStepper(eGameOptionsStepper row) const {
    return *_menuVariables->steppers.at(static_cast<std::size_t>(row));
}

void GameOptionsView::FillStepper(eGameOptionsStepper row, std::string_view descriptionKey,
                                  const std::vector<std::string>& labels, int value) const {
    std::vector<CommonButtonData> entries;
    for (const std::string& label : labels) {
        // The Uid is the label's position, counted from 0, which is how Enter and Apply treat a
        // stepper's value.
        entries.push_back({.Uid = static_cast<int>(entries.size()), .Label = label});
    }
    UITextStepper& stepper = GetStepper(row);
    stepper.SetDescription(engine::ToUpper(engine::Localize(descriptionKey)));
    stepper.SetData(std::move(entries));
    stepper.SetIsLooping(true);
    // A value beyond the labels lands on the nearest end: with three labels, 5 becomes 2 and -1
    // becomes 0.
    stepper.SetValue(engine::Clamp(value, 0, static_cast<int>(labels.size()) - 1));
}

int GameOptionsView::GetStepperValue(eGameOptionsStepper row) const {
    return GetStepper(row).GetValue();
}

// Finds the user by the device in the context's user data, which must hold exactly a Device, or
// any_cast throws.
User& GameOptionsComponent::Requester() const {
    return *engine::Ref<User>(Session::Current().FindUser(std::any_cast<Device>(Context().UserData())));
}

framework::GFAsyncTaskPtr GameOptionsComponent::Enter(std::uint32_t actionTaskUid) {
    using enum eGameOptionsStepper;
    using engine::Localize;
    std::vector<std::string> lengths;
    for (int innings = 1; innings <= GameSetup::kDefaultNbInnings; ++innings) {
        lengths.push_back(UILocalization::CountOf(innings, UILocalization::kInning, UILocalization::kInnings));
    }
    const GameSetup& setup = GameSetup::Current();
    _view = UIScreenFactory::GameOptionsViewInstance();
    _subscriptions.Add(_view->OnUIScreenViewEvent, this, &GameOptionsComponent::OnUICallback);
    const bool isFranchise = setup.GameMode() == eGameMode::Franchise;
    // The labels start at one inning, so the index is one less than the length: 9 innings select
    // index 8, and Apply adds the 1 again. A franchise shows its season length, whatever the setup
    // holds.
    _view->FillStepper(GameLength, "GameLength", lengths, (isFranchise ? kSeasonInnings : setup.NbInnings()) - 1);
    // The order of the labels carries meaning: No, and Night in the next row, stand at index 0 to
    // match false, and Apply reads any other index as true.
    _view->FillStepper(MercyRule, "MercyRuleLabel", {Localize("PopupAnswerNo"), Localize("PopupAnswerYes")},
                       setup.GetMercyRule());
    _view->FillStepper(TimeOfDay, "TimeOfDayLabel", {Localize("NightLabel"), Localize("DayLabel")}, setup.GetDayTime());
    _view->FillStepper(ControlScheme, "ControlSchemeOption",
                       {Localize("FieldingControlSchemeClassic"), Localize("FieldingControlSchemeModern")},
                       engine::ToInt(Requester().Options()->FieldingControlScheme()));
    return DoneTask();
}

framework::GFAsyncTaskPtr GameOptionsComponent::Leave(std::uint32_t actionTaskUid) {
    _subscriptions.Clear();
    return DoneTask();
}

void GameOptionsComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    if (eventId == UIEventID::eNavBack) {
        // Apply reads the steppers, so it comes before the context is asked to end. Ending the
        // subscription keeps a second Back from applying and closing again.
        Apply();
        _subscriptions.End(_view->OnUIScreenViewEvent);
        ContextMgr().RequestContextEnd();
    }
}

void GameOptionsComponent::Apply() const {
    using enum eGameOptionsStepper;
    GameSetup& setup = GameSetup::Current();
    Requester().Options()->SetFieldingControlScheme(
        static_cast<eFielderControlScheme>(_view->GetStepperValue(ControlScheme)));
    GlobalData::Instance()->SetRosterSize(kFullRosterSize);
    // A season's length is not changed from here; the stepper only displays it, and its value is
    // dropped.
    if (!setup.IsSeasonMode()) {
        setup.SetNbInnings(_view->GetStepperValue(GameLength) + 1);
    }
    setup.SetMercyRule(_view->GetStepperValue(MercyRule) != 0);
    setup.SetDayTime(_view->GetStepperValue(TimeOfDay) != 0);

    // Has to follow the setters, because the values saved or sent are read back from the setup.
    // Only an exhibition is written to the main user's save here, and only a friendly is sent by
    // RPC; other modes get neither.
    if (setup.GameMode() == eGameMode::Exhibition) {
        User& user = *Session::Current().MainUser();
        user.Exhibition()->SetIsMercy(setup.GetMercyRule());
        user.Exhibition()->SetNumberOfInnings(setup.NbInnings());
        user.SaveGameProgressData();
        user.SaveExhibitionData();
    } else if (setup.GameMode() == eGameMode::Friendly) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_UpdateGameOptions", kFullRosterSize, setup.NbInnings(),
                                    setup.GetMercyRule(), setup.GetDayTime(), setup.StadiumOverrideTeam());
    }
}

GameOptionsContext::GameOptionsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<GameOptionsComponent>();
}

}  // namespace game
