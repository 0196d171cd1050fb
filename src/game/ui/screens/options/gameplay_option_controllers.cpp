/*
 * Ties the rows of the gameplay options to their models in App::M(), converting between a row's
 * integer and the option's enum or club. Most options are read and stored for the row's own user,
 * while the favourite club is the main user's. The game mode is asked at each call: in a ranked
 * match difficulty, fielding control and ball indicator show a fixed value, and Store() leaves the
 * player's record untouched. Control scheme and favourite club stay free to change there.
 */
#include "game/ui/screens/options/gameplay_option_controllers.h"

#include "engine/core/data/registry.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/options/favorite_team_model.h"
#include "game/ui/screens/options/gameplay_option_models.h"

namespace game {

namespace {

// Value() and Store() both have to ask this. If only Value() did, a change made during a ranked
// match would be hidden but still stored.
bool AreOptionsFixed() {
    return UISession::GameMode() == eGameMode::Ranked;
}

}  // namespace

ENGINE_TYPE(CpuDifficultyUIController, OptionUIController) {}
ENGINE_TYPE(CpuDifficultyUIButtonStepperController, CpuDifficultyUIController) {}
ENGINE_TYPE(CpuDifficultyUITextStepperController, CpuDifficultyUIController) {}
ENGINE_TYPE(FielderControlTypeUIController, OptionUIController) {}
ENGINE_TYPE(FielderControlTypeUIButtonStepperController, FielderControlTypeUIController) {}
ENGINE_TYPE(FielderControlTypeUITextStepperController, FielderControlTypeUIController) {}
ENGINE_TYPE(FielderControlSchemeUIController, OptionUIController) {}
ENGINE_TYPE(FielderControlSchemeUIButtonStepperController, FielderControlSchemeUIController) {}
ENGINE_TYPE(FielderControlSchemeUITextStepperController, FielderControlSchemeUIController) {}
ENGINE_TYPE(BallHeightIndicatorUIController, OptionUIController) {}
ENGINE_TYPE(BallHeightIndicatorUIButtonStepperController, BallHeightIndicatorUIController) {}
ENGINE_TYPE(BallHeightIndicatorUITextStepperController, BallHeightIndicatorUIController) {}
ENGINE_TYPE(FavoriteTeamUIController, OptionUIController) {}
ENGINE_TYPE(FavoriteTeamUITextStepperController, FavoriteTeamUIController) {}

Model& CpuDifficultyUIController::OptionModel() const {
    return App::M().CpuDifficulty();
}

int CpuDifficultyUIController::Value() const {
    // In a friendly match the host's difficulty is shown to everyone: a guest who has chosen easy
    // sees hard if the host has hard. The type is written game::User because the inherited User()
    // hides its name here.
    const game::User* user = UISession::GameMode() == eGameMode::Friendly ? Session::Current().HostUser() : User();
    // Ranked play wins over the user picked above and gives Medium whatever the record says. A
    // null user is allowed and reads as the defaults.
    return engine::ToInt(AreOptionsFixed() ? eAiDifficulty::Medium : App::M().CpuDifficulty().GetData(user).Difficulty);
}

void CpuDifficultyUIController::Store(int value) {
    // Writes to the row's own user, and in a ranked match to nobody, so the earlier choice is back
    // once the match is over.
    if (!AreOptionsFixed()) {
        App::M().CpuDifficulty().SetData(static_cast<eAiDifficulty>(value), User());
    }
}

Model& FielderControlTypeUIController::OptionModel() const {
    return App::M().FielderControlType();
}

int FielderControlTypeUIController::Value() const {
    // Ranked matches are shown as manual fielding, whatever the user has stored.
    return engine::ToInt(AreOptionsFixed() ? eFielderControlType::Manual
                                           : App::M().FielderControlType().GetData(User()).Type);
}

void FielderControlTypeUIController::Store(int value) {
    if (!AreOptionsFixed()) {
        App::M().FielderControlType().SetData(static_cast<eFielderControlType>(value), User());
    }
}

Model& FielderControlSchemeUIController::OptionModel() const {
    return App::M().FielderControlScheme();
}

int FielderControlSchemeUIController::Value() const {
    // Not fixed in ranked play, so the user's own scheme is shown in every mode.
    return engine::ToInt(App::M().FielderControlScheme().GetData(User()).Scheme);
}

void FielderControlSchemeUIController::Store(int value) {
    // The model also saves the file and updates a running match, so one step of the row has all of
    // these effects.
    App::M().FielderControlScheme().SetData(static_cast<eFielderControlScheme>(value), User());
}

Model& BallHeightIndicatorUIController::OptionModel() const {
    return App::M().BallHeightIndicator();
}

int BallHeightIndicatorUIController::Value() const {
    // Ranked matches show the static indicator. The user's choice is read in the other modes only.
    return engine::ToInt(AreOptionsFixed() ? eBallHeightIndicator::Static
                                           : App::M().BallHeightIndicator().GetData(User()).Indicator);
}

void BallHeightIndicatorUIController::Store(int value) {
    if (!AreOptionsFixed()) {
        App::M().BallHeightIndicator().SetData(static_cast<eBallHeightIndicator>(value), User());
    }
}

Model& FavoriteTeamUIController::OptionModel() const {
    return App::M().FavoriteTeam();
}

int FavoriteTeamUIController::Value() const {
    // The row counts in display order, so the club is turned into its sort index, the same number
    // that the model gives its choices as Uid.
    return eTeamExtension::GetSortIndexFromTeam(App::M().FavoriteTeam().Data().Team);
}

void FavoriteTeamUIController::Store(int value) {
    // The inverse of Value(): 4 becomes the club with sort index 4. Casting the number to eTeam
    // instead would depend on the order of that enum.
    App::M().FavoriteTeam().SetData({eTeamExtension::GetTeamFromSortIndex(value)});
}

}  // namespace game
