/*
 * Reads and writes the gameplay options in a user's record, and lists their choices. Reading works
 * without a user and then gives the defaults, while writing without one does nothing. Some setters
 * reach beyond the record: difficulty and control scheme also change a running match, the scheme
 * is saved to file at once, and all but the ball indicator report to analytics. As choices are
 * found by the number of the enum value, the labels have to stay in the order of the enum.
 */
#include "game/ui/screens/options/gameplay_option_models.h"

#include <algorithm>

#include "game/batting/types/difficulty_context.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/match/ball_game_model.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/options/option_choices.h"

namespace game {

namespace {

/// Somebody who has no record has the defaults.
std::shared_ptr<const Options> OptionsOf(const User* user) {
    // The defaults are a new object for each call, which lives only until the caller has copied
    // its value. The const result keeps anyone from writing a choice into an object that is about
    // to vanish.
    return user != nullptr ? user->Options() : std::make_shared<Options>();
}

// The model is not const because GetCommonDataArray() is not.
std::string LabelOfMainUsersChoice(Model& model, int uid) {
    const std::vector<CommonButtonData> choices = model.GetCommonDataArray();
    // Searches by Uid and not by position, so a value without a choice gives an empty text instead
    // of reading past the end.
    const auto found = std::ranges::find(choices, uid, &CommonButtonData::Uid);
    // Before the session is ready a missing user would read as the defaults, and their label would
    // pass for a choice. The null test has to come first.
    const bool isReady = UISession::Current() != nullptr && UISession::Current()->IsReady();
    return isReady && found != choices.end() ? found->Label : std::string();
}

}  // namespace

CpuDifficultyModelData CpuDifficultyModel::GetData(const User* user) const {
    return {OptionsOf(user)->CpuDifficulty()};
}

void CpuDifficultyModel::SetData(eAiDifficulty difficulty, User* user) {
    // Returns before the match is touched, so a row without a user cannot change the difficulty of
    // a running match either.
    if (user == nullptr) {
        return;
    }
    // The match holds a difficulty of its own, so writing the record alone would not reach a game
    // in progress.
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->DifficultyContext()->SetDifficulty(engine::ToInt(difficulty));
    }
    user->Options()->SetCpuDifficulty(difficulty);
    AnalyticsEvents::SetDifficultyType();
}

std::string CpuDifficultyModel::Localization() {
    // GetData() accepts a missing main user, and the helper then decides whether there is a label
    // to show.
    return LabelOfMainUsersChoice(*this, engine::ToInt(GetData(UISession::MainUser()).Difficulty));
}

std::vector<CommonButtonData> CpuDifficultyModel::GetCommonDataArray() {
    // Easy, medium and hard have to stand as in eAiDifficulty, since the controller casts a row's
    // value to it.
    return LocalizedChoices({"DifficultyEasy", "DifficultyMedium", "DifficultyHard"});
}

FielderControlTypeModelData FielderControlTypeModel::GetData(const User* user) const {
    return {OptionsOf(user)->FieldingControlType()};
}

void FielderControlTypeModel::SetData(eFielderControlType type, User* user) {
    // A controller of a device that nobody has signed in with has nobody to store the choice for.
    if (user == nullptr) {
        return;
    }
    user->Options()->SetFieldingControlType(type);
    AnalyticsEvents::SetFieldingControlType();
}

std::string FielderControlTypeModel::Localization() {
    return LabelOfMainUsersChoice(*this, engine::ToInt(GetData(UISession::MainUser()).Type));
}

std::vector<CommonButtonData> FielderControlTypeModel::GetCommonDataArray() {
    return LocalizedChoices(
        {"FieldingControlTypeManual", "FieldingControlTypeAssisted", "FieldingControlTypeAutomatic"});
}

FielderControlSchemeModelData FielderControlSchemeModel::GetData(const User* user) const {
    return {OptionsOf(user)->FieldingControlScheme()};
}

void FielderControlSchemeModel::SetData(eFielderControlScheme scheme, User* user) {
    if (user == nullptr) {
        return;
    }
    user->Options()->SetFieldingControlScheme(scheme);
    // Comes after the setter, so that the file gets the new scheme.
    user->SaveOptionsData();
    // The fielders read their scheme again here, so the record has to hold the new one already.
    ApplyToMatch();
    AnalyticsEvents::SetFieldingControlScheme();
}

void FielderControlSchemeModel::ApplyToMatch() {
    // There can be a match without a dispatcher, so both are tested before the call.
    if (BallGameModel::IsValid() && BallGameModel::Instance()->FielderDispatcher()) {
        BallGameModel::Instance()->FielderDispatcher()->ResetControlScheme();
    }
}

std::vector<CommonButtonData> FielderControlSchemeModel::GetCommonDataArray() {
    return LocalizedChoices({"FieldingControlSchemeClassic", "FieldingControlSchemeModern"});
}

BallHeightIndicatorModelData BallHeightIndicatorModel::GetData(const User* user) const {
    return {OptionsOf(user)->BallHeightIndicator()};
}

void BallHeightIndicatorModel::SetData(eBallHeightIndicator indicator, User* user) {
    // Changes the record only: this setter neither saves the file nor tells a running match.
    if (user != nullptr) {
        user->Options()->SetBallHeightIndicator(indicator);
    }
}

std::vector<CommonButtonData> BallHeightIndicatorModel::GetCommonDataArray() {
    // Off comes first, then classic and static, in the order of eBallHeightIndicator.
    return LocalizedChoices({"IndicatorOff", "IndicatorClassic", "IndicatorStatic"});
}

}  // namespace game
