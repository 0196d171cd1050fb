/*
 * Gives match screens free functions to read the current setup, write to widgets, ask questions in
 * popups and choose whose button prompts show. No state is kept here between calls: users come
 * from the current GameSetup or the UI session, and prompt holds live in the global PromptSymbols.
 * The one lasting piece is the flag in ShowQuestion, which its button and close callbacks share
 * for as long as they exist. Prompt calls come in pairs, a hold and a matching release, keyed by
 * the screen or display passed in.
 */
#include "game/ui/screens/screen_helpers.h"

#include <memory>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_component.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/ui_texture_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/prompts/prompt_symbols.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

GameSetup& Setup() {
    return GameSetup::Current();
}

Device MainUserDevice() {
    const User* user = UISession::MainUser();
    return user != nullptr ? user->Device() : Device::Invalid;
}

Device DeviceOfSide(TeamSide side) {
    // A side may have no user, which gives Invalid here and false in IsMainUserOn.
    const std::shared_ptr<User>& user = Setup().GetUser(side);
    return user ? user->Device() : Device::Invalid;
}

bool IsMainUserOn(TeamSide side) {
    const std::shared_ptr<User>& user = Setup().GetUser(side);
    return user && user->IsMainUser();
}

void SetLabel(engine::Label* label, const std::string& text) {
    UIView::SafeAssignUILabelText(label, text);
}

void SetLabel(engine::Label* label, int number) {
    SetLabel(label, std::to_string(number));
}

void WriteLabel(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetPicture(engine::Picture* picture, std::shared_ptr<engine::Texture> texture) {
    if (picture != nullptr) {
        picture->SetTexture(std::move(texture));
    }
}

void SetFill(engine::Sprite* sprite, float amount) {
    if (sprite != nullptr) {
        sprite->SetFillAmount(amount);
    }
}

void SetShown(engine::Node* node, bool isShown) {
    // A node already in the wanted state is left alone, so callers can repeat this call without
    // activating it again.
    if (node != nullptr && node->IsActive() != isShown) {
        node->SetActive(isShown);
    }
}

void SetShown(const engine::Component* widget, bool isShown) {
    if (widget != nullptr) {
        SetShown(&widget->GetNode(), isShown);
    }
}

void FireTrigger(engine::Animator* animator, const char* trigger, std::initializer_list<const char*> rivals) {
    if (animator == nullptr || !animator->IsActiveAndEnabled()) {
        return;
    }
    // Rivals are cleared before the trigger is set, so a trigger that is also listed among its
    // rivals still ends up set.
    for (const char* rival : rivals) {
        animator->ResetTrigger(rival);
    }
    animator->SetTrigger(trigger);
}

std::string InitialAndLastName(const std::string& firstName, const std::string& lastName) {
    // "John" and "Smith" give "J. Smith". With an empty first name the result is just "Smith", not
    // ". Smith".
    return firstName.empty() ? lastName : engine::Characters(firstName, 0, 1) + ". " + lastName;
}

std::string InitialAndLastName(const PlayerData& player) {
    return InitialAndLastName(player.FirstName(), player.LastName());
}

std::string ClubAbbreviation(eTeam team) {
    return SimulationDataManager::Instance()->GetVexaTeamInfo(team)->ShortName();
}

std::shared_ptr<engine::Texture> ClubLogo(eTeam team) {
    // The path constant and the code name are joined without a separator, so the constant has to
    // end with its own.
    return engine::FindResource<engine::Texture>(
        fmt::format("{}{}.png", UITextureManager::kTeamTexturePath, eTeamExtension::GetCodeName(team)));
}

void ShowQuestion(ePopupTransition popup, Device device, std::function<void()> onYes, std::function<void()> onNo,
                  std::function<void()> onBack) {
    // The back input closes a popup without pressing a button. Unless the asker says otherwise, that is the answer
    // No: a screen that asked must not be left halfway through what the question was about.
    const auto isAnswered = std::make_shared<bool>(false);
    // Wraps a button action so that the flag is set before the action runs. If the action itself
    // closes the popup, the close handler already sees an answer.
    const auto answer = [isAnswered](std::function<void()> action) {
        return [isAnswered, action = std::move(action)] {
            *isAnswered = true;
            // An empty action still counts as an answer: pressing Yes without an onYes does not
            // lead to onNo on closing.
            if (action) {
                action();
            }
        };
    };
    // onNo is copied here, not moved, because it may be needed below as the back action.
    GenericPopupUIView* view = App::V().Popup().Instantiate(popup, answer(std::move(onYes)), answer(onNo));
    if (!onBack) {
        onBack = std::move(onNo);
    }
    // With neither onBack nor onNo there is nothing to run, so no handler is added.
    if (onBack) {
        view->OnPopupClose.Add(view, [isAnswered, onBack = std::move(onBack)] {
            // The exchange reads the flag and sets it in one step. After No, it returns true and
            // onBack is skipped; after a plain close it returns false, onBack runs once, and a
            // second close does nothing.
            if (!std::exchange(*isAnswered, true)) {
                onBack();
            }
        });
    }
    view->GetNode().SetActive(true);
    view->SetControllerIndex(device);
}

void SaveMatchProgress() {
    // Requires a main user, unlike MainUserDevice, which copes without one.
    User& user = *UISession::MainUser();
    user.SaveGameProgressData();
    user.SaveGameModeData(Setup().GameMode());
}

PopupFeedbackComponent& PopupFeedbackOf(const framework::GFContextComponent& component) {
    // The cast is to a reference, so a context of another type throws std::bad_cast.
    return dynamic_cast<MenuContext&>(component.Context()).PopupUserFeedbackComponent();
}

engine::RoutineHandle StartLastingRoutine(engine::Routine routine) {
    // The routine is started on the shared host instead of the calling screen, which is why it
    // does not end with that screen.
    return engine::StartRoutine(UIKitExtensions::RoutineHost(), std::move(routine));
}

namespace {

/// Both clubs are played by people at this machine, each on a device of his own.
bool IsMatchOfTwoPeopleHere() {
    // False when a side has no user, when both sides share one device, or when either device is
    // not local.
    const GameSetup& setup = GameSetup::Current();
    const auto& home = setup.GetUser(TeamSide::Home);
    const auto& away = setup.GetUser(TeamSide::Away);
    return home && away && home->Device() != away->Device() && framework::DeviceExt::IsLocalUser(home->Device()) &&
           framework::DeviceExt::IsLocalUser(away->Device());
}

}  // namespace

void HoldPromptsOf(const engine::Trackable& screen, Device owner) {
    // The game model is checked first, so outside a match the setup is not consulted and no hold
    // is made.
    if (BallGameModel::IsValid() && framework::DeviceExt::IsLocalUser(owner) && IsMatchOfTwoPeopleHere()) {
        engine::Global<PromptSymbols>().Hold(screen, owner);
    }
}

void HoldMatchPromptsFor(const engine::Trackable& hud) {
    const Device main = MainUserDevice();
    const bool isShared = framework::DeviceExt::IsLocalUser(main) && IsMatchOfTwoPeopleHere();
    // When the match is not shared, this passes Invalid, the same call that LetGoOfMatchPrompts
    // makes.
    engine::Global<PromptSymbols>().HoldForTheMatch(hud, isShared ? main : Device::Invalid);
}

void LetGoOfMatchPrompts(const engine::Trackable& hud) {
    engine::Global<PromptSymbols>().HoldForTheMatch(hud, Device::Invalid);
}

void LetGoOfPrompts(const engine::Trackable& screen) {
    engine::Global<PromptSymbols>().Release(screen);
}

}  // namespace game
