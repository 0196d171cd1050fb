#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime/routine.h"
#include "game/data/teams/team.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Animator;
class Trackable;
class Component;
class Label;
class Node;
class Picture;
class Sprite;
class Texture;
}  // namespace engine

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

class GameSetup;
class PlayerData;
class PopupFeedbackComponent;

// Small jobs that all screens of a match share. Whatever is null is ignored.

GameSetup& Setup();
/// `Invalid` without a main user.
Device MainUserDevice();
Device DeviceOfSide(TeamSide side);
bool IsMainUserOn(TeamSide side);

void SetLabel(engine::Label* label, const std::string& text);
void SetLabel(engine::Label* label, int number);
/// Writes the text even when the label already shows it, so that a text from a key of the template gives way to it.
void WriteLabel(engine::Label* label, const std::string& text);
void SetPicture(engine::Picture* picture, std::shared_ptr<engine::Texture> texture);
void SetFill(engine::Sprite* sprite, float amount);
void SetShown(engine::Node* node, bool isShown);
void SetShown(const engine::Component* widget, bool isShown);
/// Sets one trigger and takes back the rivals that no transition has used yet. An animator that is off hears nothing.
void FireTrigger(engine::Animator* animator, const char* trigger, std::initializer_list<const char*> rivals = {});

/// "J. Smith".
std::string InitialAndLastName(const std::string& firstName, const std::string& lastName);
std::string InitialAndLastName(const PlayerData& player);
std::string ClubAbbreviation(eTeam team);
std::shared_ptr<engine::Texture> ClubLogo(eTeam team);

/// Opens a popup of the catalogue in place. Its first two buttons run these actions, which may be empty; closing it
/// with the back input runs `onBack` when there is one, else the second.
void ShowQuestion(ePopupTransition popup, Device device, std::function<void()> onYes = {},
                  std::function<void()> onNo = {}, std::function<void()> onBack = {});

/// The game progress and the record of the match's game mode, of the main user.
void SaveMatchProgress();

/// While two people on this machine play each other, a screen that one of them owns shows the prompts of his device,
/// whichever was used last, until it lets go or goes away. Otherwise nothing changes.
void HoldPromptsOf(const engine::Trackable& screen, Device owner);
/// In a match of two people here, the prompts that no screen gives to one of them are the main user's while the
/// match's display stands.
void HoldMatchPromptsFor(const engine::Trackable& hud);
void LetGoOfMatchPrompts(const engine::Trackable& hud);
void LetGoOfPrompts(const engine::Trackable& screen);

/// The component must belong to a menu context.
PopupFeedbackComponent& PopupFeedbackOf(const framework::GFContextComponent& component);
/// Runs a routine that has to outlast the screen that starts it.
engine::RoutineHandle StartLastingRoutine(engine::Routine routine);

}  // namespace game
