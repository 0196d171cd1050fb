/*
 * Draws the playoff bracket from the active Postseason and turns the primary device's back and
 * simulate presses into requests. FranchiseBracketsVariables holds the template's references and
 * binds the keys; PostSeasonView looks it up in ResolveAssets, which must precede Show for
 * anything to be drawn. Show calls DrawMatchUp, which fills the series cells, the final and the
 * prompt flags, and the first draw after Show starts the intro step that applies the prompts and
 * takes focus. InitNewlyInjured notes which injury notices are unseen, and ComponentUpdate opens
 * them one at a time. _forceContextEnd decides which way Hide closes the screen.
 */
#include "game/ui/screens/postseason_bracket/post_season_view.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/postseason_bracket/bracket_cell_state.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

constexpr std::string_view kBracketBreadcrumb = "SeasonHubPostSeasonBracket";
constexpr PromptManager::ButtonHint kBracketBackHint = PromptManager::ButtonHint::button_1;
constexpr PromptManager::ButtonHint kBracketBackHintAfterDraw = PromptManager::ButtonHint::button_2;
constexpr PromptManager::ButtonHint kBracketSimHint = PromptManager::ButtonHint::button_3;

/// The winner of a series once it is over, else none.
eTeam BracketWinnerOf(const PostseasonSeries* series) {
    return series != nullptr && series->IsComplete() ? series->Winner() : eTeam::None;
}

// A slot fed by an earlier series takes that series' winner, so it stays None until the series is
// over; without a first child series the club with home field advantage stands on top.
// BracketBottomClub mirrors this with the second child and the other team.
eTeam BracketTopClub(const PostseasonSeries& series) {
    return series.ChildSeries1() ? BracketWinnerOf(series.ChildSeries1().get()) : series.HomeFieldAdvantageTeam();
}

eTeam BracketBottomClub(const PostseasonSeries& series) {
    return series.ChildSeries2() ? BracketWinnerOf(series.ChildSeries2().get()) : series.OtherTeam();
}

// Gives an empty string for an invalid team or one without team info, so a label set from it goes
// blank rather than keeping an old name.
std::string BracketAbbreviation(eTeam team) {
    if (!eTeamExtension::IsValid(team)) {
        return {};
    }
    const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(team);
    return info ? engine::ToUpper(info->Abbreviation()) : std::string{};
}

}  // namespace

// The private View reference is not among these fields, because OnStart fetches it from the screen
// factory.
ENGINE_TYPE(FranchiseBracketsVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(AWCTeam1);
    ENGINE_FIELD(AWCTeam2);
    ENGINE_FIELD(ALDS1Team1);
    ENGINE_FIELD(ALDS1Team2);
    ENGINE_FIELD(ALDS2Team1);
    ENGINE_FIELD(ALDS2Team2);
    ENGINE_FIELD(ALCSTeam1);
    ENGINE_FIELD(ALCSTeam2);
    ENGINE_FIELD(NWCTeam1);
    ENGINE_FIELD(NWCTeam2);
    ENGINE_FIELD(NLDS1Team1);
    ENGINE_FIELD(NLDS1Team2);
    ENGINE_FIELD(NLDS2Team1);
    ENGINE_FIELD(NLDS2Team2);
    ENGINE_FIELD(NLCSTeam1);
    ENGINE_FIELD(NLCSTeam2);
    ENGINE_FIELD(WSTeamName1);
    ENGINE_FIELD(WSTeamName2);
    ENGINE_FIELD(WSTeamScore1);
    ENGINE_FIELD(WSTeamScore2);
    ENGINE_FIELD(WSWinIndicatorUser);
    ENGINE_FIELD(WSWinIndicatorOther);
    ENGINE_FIELD(ALTeam);
    ENGINE_FIELD(NLTeam);
    ENGINE_FIELD(ALTeamIcon);
    ENGINE_FIELD(NLTeamIcon);
    ENGINE_FIELD(ALTeamName);
    ENGINE_FIELD(NLTeamName);
    ENGINE_FIELD(Prompts);
    ENGINE_FIELD(Navbar);
}

ENGINE_TYPE(PostSeasonView, UIScreenView) {}

ENGINE_TYPE(PostSeasonVariables, FranchiseBracketsVariables) {
    ENGINE_FIELD(Title);
}

void FranchiseBracketsVariables::OnCreate() {
    ScreenParts::AddTitleBar(_titleBarAnchor, kBracketBreadcrumb, true);
    ScreenParts::AddSongBar(_songBarAnchor);
}

// The keys go straight to the view's handlers; if the factory returns no view, neither key is
// bound.
void FranchiseBracketsVariables::OnStart() {
    MenuUIView::OnStart();
    View = UIScreenFactory::Get<PostSeasonView>(UIScreenID::ePostSeason);
    if (View) {
        Input().AddEventReceiver(UIInputType::BACK, View.Get(), &PostSeasonView::HandleBackInput);
        Input().AddEventReceiver(UIInputType::ACTION_ONE, View.Get(), &PostSeasonView::HandleActionOneInput);
    }
}

engine::Animator* FranchiseBracketsVariables::AnimationController() const {
    return GetNode().GetComponent<engine::Animator>();
}

// The clip's number is read as an eAnimationList value. The view's handler acts on Intro and
// Outro, so another number passes through the event without effect there.
void FranchiseBracketsVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// The two back hints are exclusive: true locks the first and frees the second, false does the
// reverse. Calling this with false therefore swaps the hints and does not lock both.
void FranchiseBracketsVariables::ShowBackPrompt(bool back) const {
    if (Prompts) {
        Prompts->LockPrompt(kBracketBackHint, back);
        Prompts->LockPrompt(kBracketBackHintAfterDraw, !back);
    }
}

// LockPrompt takes the opposite sense of show, hence the negation. The prompt and the navigation
// bar are tested separately, since a template may carry just one of them.
void FranchiseBracketsVariables::ShowSimPrompt(bool show) const {
    if (Prompts) {
        Prompts->LockPrompt(kBracketSimHint, !show);
    }
    if (Navbar) {
        // Without a game to simulate the prompt stands dimmed.
        if (show) {
            Navbar->RevealNavbar(InputUtils::eInput::UI_Action1);
        } else {
            Navbar->LockNavbar(InputUtils::eInput::UI_Action1);
        }
    }
}

PostSeasonView::PostSeasonView() {
    framework::Log::Info("PostSeasonView constructed");
}

void PostSeasonView::ResolveAssets() {
    framework::Log::Info("PostSeasonView.ResolveAssets");
    _variables = uiObject->GetComponent<FranchiseBracketsVariables>();
}

void PostSeasonView::Show() {
    framework::Log::Info("PostSeasonView.Show");
    // Both flags may be left over from an earlier showing: an old _forceContextEnd would change
    // how Hide closes, and an old _populated would keep DrawMatchUp from starting the intro step.
    _forceContextEnd = false;
    _populated = false;
    UIScreenView::Show();
    OnEntered();
    if (_variables) {
        _variables->OnAnimationFinished.Add(this, &PostSeasonView::OnAnimationFinished);
    }
    App::M().Popup().Data().View().OnValueChanged.Add(this, &PostSeasonView::OnPopupCurrentViewChanged);
    // Without an active postseason nothing is drawn, and the intro step that applies the prompts
    // and sets the focus is not started from here.
    if (const auto postseason = PostSeasonComponent::ActivePostseason()) {
        DrawMatchUp(*postseason);
    }
}

void PostSeasonView::Hide() {
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    // An ordinary close runs the Outro branch of OnAnimationFinished at once instead of waiting
    // for a clip; a forced close hides the screen directly. Both ways end in UIScreenView::Hide
    // followed by OnLeft.
    if (!_forceContextEnd) {
        OnAnimationFinished(FranchiseBracketsVariables::eAnimationList::Outro);
        return;
    }
    UIScreenView::Hide();
    OnLeft();
}

void PostSeasonView::Destroy() {
    _variables = nullptr;
    UIScreenView::Destroy();
}

// Receives clip ends from the script's event, and also direct calls from Hide (Outro) and
// PlayIntroAnim (Intro). Prompts and focus are set at Intro, once the screen has been drawn.
void PostSeasonView::OnAnimationFinished(FranchiseBracketsVariables::eAnimationList clip) {
    using enum FranchiseBracketsVariables::eAnimationList;
    if (clip == Outro) {
        if (_variables) {
            _variables->OnAnimationFinished.RemoveAll(this);
        }
        UIScreenView::Hide();
        OnLeft();
    } else if (clip == Intro) {
        ApplyPrompts();
        if (_variables) {
            _variables->SetFocused(true);
        }
    }
}

void PostSeasonView::OnPopupCurrentViewChanged(PopupUIView* view) {
    EnableInputs(view == nullptr);
}

// A call with the current value does nothing, so the log records changes alone.
void PostSeasonView::EnableInputs(bool enable) {
    if (enable != _inputsEnabled) {
        framework::Log::Info("PostSeasonView.EnableInputs {0} -> {1}", _inputsEnabled, enable);
        _inputsEnabled = enable;
    }
}

void PostSeasonView::OnForcedContextEnd() {
    framework::Log::Info("PostSeasonView.OnForcedContextEnd");
    // Set before the event goes out, so that a Hide caused by one of its handlers already takes
    // the direct path.
    _forceContextEnd = true;
    DispatchEvent(UIEventID::eCheckProfileStatus, PrimaryDevice());
}

bool PostSeasonView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (App::M().Popup().open() || state != UIInputState::DOWN || device != PrimaryDevice()) {
        return false;
    }
    // The component answers the back by asking for the hub; that one request is all it takes.
    OnBackSelected();
    // Must be set before Hide, which would otherwise close through the Outro branch.
    _forceContextEnd = true;
    Hide();
    if (_variables) {
        _variables->Input().Suspend();
    }
    return true;
}

bool PostSeasonView::HandleActionOneInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // As with the back key: while a notice or a question is up, the key is its, and asks nothing over it.
    if (App::M().Popup().open() || state != UIInputState::DOWN || device != PrimaryDevice()) {
        return false;
    }
    const auto postseason = PostSeasonComponent::ActivePostseason();
    if (postseason == nullptr || IsPostSeasonComplete(*postseason) || PostSeasonComponent::IsSimulating()) {
        // The press counts as handled although nothing starts: there is no postseason, the user's
        // club has no game left, or a season routine is still running.
        return true;
    }
    // A roster that needs fixing blocks the simulation in one of two ways: the automatic franchise
    // setting leads straight to the roster screen, otherwise a popup comes first and its callback
    // leads there.
    if (!PostSeasonComponent::MustFixRoster()) {
        // The component receives the payload as std::any, whose any_cast matches the exact stored
        // type and not a base class, so the pointer is passed as UIScreenView*.
        DispatchEvent(UIEventID::eSimSingleGame, static_cast<UIScreenView*>(this));
    } else if (GlobalData::Instance()->CheckConfigAutoFranchise(false)) {
        TransitionToManageRoster();
    } else {
        // The callback runs later, when the view may be gone, so it holds a Ref and tests it
        // instead of capturing this.
        engine::Ref<PostSeasonView> self(this);
        GenericPopupUIView* popup = App::V().Popup().Instantiate(ePopupTransition::MustFixRoster, [self] {
            if (self) {
                if (self->_variables) {
                    self->_variables->Input().Suspend();
                }
                self->TransitionToManageRoster();
            }
        });
        if (popup != nullptr) {
            popup->GetNode().SetActive(true);
            popup->SetControllerIndex(PrimaryDevice());
        }
    }
    return true;
}

// The tests run in order, so the user's series is read only for a club that is qualified and still
// in. Winning a league championship series gives false, because that series is complete but its
// level is not VexaSeries; the final still has to be played.
bool PostSeasonView::IsPostSeasonComplete(const Postseason& postseason) {
    if (!postseason.IsUserQualified() || postseason.IsUserEliminated()) {
        return true;
    }
    const auto series = postseason.GetUserSeries();
    return series->Level() == ePostseasonLevel::VexaSeries && series->IsComplete();
}

void PostSeasonView::TransitionToManageRoster() {
    if (_variables) {
        // The state test keeps a "close" clip that is already playing from starting over.
        if (engine::Animator* animator = _variables->AnimationController();
            animator != nullptr && !animator->CurrentState(0).IsName("close")) {
            animator->Play("close", 0);
        }
    }
    if (_component) {
        _component->GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, PrimaryDevice());
    }
    // A Hide that follows the change of context then skips the Outro branch.
    _forceContextEnd = true;
}

// Each call opens one notice at most, and none while a popup is up. Injuries come first; healed
// players wait until _showNewlyInjured stays false.
void PostSeasonView::ComponentUpdate() {
    if (App::M().Popup().open()) {
        return;
    }
    if (_showNewlyInjured) {
        // Cleared before the popup is created: if none can be made, the notice is dropped rather
        // than tried again every frame. OnDisplayNewInjuredDone sets the flag again when more
        // injuries remain.
        _showNewlyInjured = false;
        DisplayNewlyInjured();
    } else if (_showNewlyHealed) {
        _showNewlyHealed = false;
        DisplayNewlyHealed();
    }
}

void PostSeasonView::InitNewlyInjured() {
    const auto postseason = PostSeasonComponent::ActivePostseason();
    if (postseason == nullptr) {
        return;
    }
    int injured = 0;
    // Entries map a player to whether the user has seen the injury. With three entries of which
    // one is shown, injured becomes 2.
    for (const auto& [playerId, shown] : postseason->GetNewlyInjuredList()) {
        injured += shown ? 0 : 1;
    }
    bool healed = false;
    for (const auto& injury : postseason->GetNewlyHealedList()) {
        healed = healed || !injury->ShownToUser();
    }
    _showNewlyInjured = injured > 0;
    _showNewlyHealed = healed;
    // Runs for a count of 0 too, so the popup's position does not carry over from an earlier
    // batch.
    NewlyInjuredPopupUIView::ResetDisplayIndex(injured, PrimaryDevice());
}

void PostSeasonView::DisplayNewlyInjured() {
    EnableInputs(false);
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
    if (popup == nullptr) {
        EnableInputs(true);
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(PrimaryDevice());
    // The close handler updates the notice flags first and enables input afterwards. When no popup
    // could be created, this handler does not exist, which is why the early return enables input
    // itself.
    popup->OnPopupClose.Add(this, [this] {
        OnDisplayNewInjuredDone(false);
        EnableInputs(true);
    });
}

void PostSeasonView::DisplayNewlyHealed() {
    EnableInputs(false);
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyHealed);
    if (popup == nullptr) {
        EnableInputs(true);
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(PrimaryDevice());
    popup->OnPopupClose.Add(this, [this] {
        OnDisplayNewInjuredDone(true);
        EnableInputs(true);
    });
}

// Saving waits for the last injury notice, while closing the healed notice saves at once. While
// injuries remain, the flag goes back to true and a later ComponentUpdate opens the next one.
void PostSeasonView::OnDisplayNewInjuredDone(bool healed) {
    const bool completed = NewlyInjuredPopupUIView::IsDisplayCompleted();
    if (healed || completed) {
        PostSeasonComponent::SaveModeFiles();
    }
    if (!healed) {
        _showNewlyInjured = !completed;
    }
}

// Leaves _showBackPrompt and _showSimPrompt untouched, so ApplyPrompts can bring back the state
// that DrawMatchUp worked out.
void PostSeasonView::LockPrompts() const {
    if (_variables) {
        _variables->ShowBackPrompt(false);
        _variables->ShowSimPrompt(false);
    }
}

void PostSeasonView::ApplyPrompts() const {
    if (_variables) {
        _variables->ShowBackPrompt(_showBackPrompt);
        _variables->ShowSimPrompt(_showSimPrompt);
    }
}

void PostSeasonView::PlayIntroAnim() {
    framework::Log::Info("PostSeasonView.PlayIntroAnim");
    framework::Log::Info("PostSeasonView.DoIntroFinished");
    // The view is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while the captures would die with the temporary lambda. The Ref is tested after the
    // wait because the screen may be destroyed within that frame.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<PostSeasonView> view) -> engine::Routine {
        framework::Log::Info("PostSeasonView.DoIntroFinishedInternal");
        co_await engine::NextFrame();
        if (view) {
            view->OnAnimationFinished(FranchiseBracketsVariables::eAnimationList::Intro);
        }
    }(this));
}

void PostSeasonView::FillGOWithTeamData(engine::Node* cell, eTeam team, bool gameIsPlayed, int score) const {
    TeamBracketVariables* variables = cell != nullptr ? cell->GetComponent<TeamBracketVariables>() : nullptr;
    const auto info =
        eTeamExtension::IsValid(team) ? SimulationDataManager::Instance()->GetVexaTeamInfo(team) : nullptr;
    // A cell without the script, or a team without info, is left as it was, including its old
    // texts.
    if (variables == nullptr || info == nullptr) {
        return;
    }
    if (variables->teamName) {
        variables->teamName->SetText(info->Abbreviation());
    }
    if (variables->score) {
        // Blank before the first game, so an unplayed series does not read 0 to 0; after one game
        // the cells show "1" and "0".
        variables->score->SetText(gameIsPlayed ? std::to_string(score) : std::string{});
    }
    if (variables->logo) {
        variables->logo->GetNode().SetActive(true);
        variables->logo->SetTexture(SeasonTile_TwoLogo::GetTeamLogo(eTeamExtension::GetCodeName(team)));
    }
}

// Fills the two cells of one series and sets their look. For a finished series that the top club
// won 3 to 1, the cells read "3" and "1" and look "Won" and "Lost". While a series is open, a slot
// whose club is still unknown keeps its contents and looks "Inactive".
void PostSeasonView::FillDataWithMatchUp(const PostseasonSeries* series, engine::Node* upper,
                                         engine::Node* lower) const {
    if (series == nullptr) {
        return;
    }
    const eTeam top = BracketTopClub(*series);
    const eTeam bottom = BracketBottomClub(*series);
    const bool played = series->GamesPlayed() > 0;
    if (top != eTeam::None) {
        FillGOWithTeamData(upper, top, played, series->GetWins(top));
    }
    if (bottom != eTeam::None) {
        FillGOWithTeamData(lower, bottom, played, series->GetWins(bottom));
    }
    if (series->IsComplete()) {
        const bool topWon = series->Winner() == top;
        BracketCellLook::Set(upper, topWon ? "Won" : "Lost");
        BracketCellLook::Set(lower, topWon ? "Lost" : "Won");
    } else {
        BracketCellLook::Set(upper, eTeamExtension::IsValid(top) ? "Active" : "Inactive");
        BracketCellLook::Set(lower, eTeamExtension::IsValid(bottom) ? "Active" : "Inactive");
    }
}

// May be called again while the screen is up: cells are refilled in place, and the intro step runs
// just for the first draw after Show.
void PostSeasonView::DrawMatchUp(const Postseason& postseason) {
    FranchiseBracketsVariables* v = _variables.Get();
    if (v == nullptr) {
        return;
    }
    const auto final = postseason.GetVexaSeries();
    using enum ePostseasonLevel;
    for (const eLeague league : {eLeague::American, eLeague::National}) {
        const bool first = league == eLeague::American;
        FillDataWithMatchUp(postseason.GetSeries(league, WildCardSeries, 0).get(), first ? v->AWCTeam1 : v->NWCTeam1,
                            first ? v->AWCTeam2 : v->NWCTeam2);
        FillDataWithMatchUp(postseason.GetSeries(league, DivisionSeries, 0).get(),
                            first ? v->ALDS1Team1 : v->NLDS1Team1, first ? v->ALDS1Team2 : v->NLDS1Team2);
        FillDataWithMatchUp(postseason.GetSeries(league, DivisionSeries, 1).get(),
                            first ? v->ALDS2Team1 : v->NLDS2Team1, first ? v->ALDS2Team2 : v->NLDS2Team2);
        FillDataWithMatchUp(postseason.GetSeries(league, ChampionshipSeries, 0).get(),
                            first ? v->ALCSTeam1 : v->NLCSTeam1, first ? v->ALCSTeam2 : v->NLCSTeam2);
    }
    // These labels are written again only once both finalists are known, so a redraw for another
    // postseason must not keep the old names and scores.
    for (engine::Label* label :
         {v->WSTeamName1.Get(), v->WSTeamName2.Get(), v->WSTeamScore1.Get(), v->WSTeamScore2.Get()}) {
        if (label != nullptr) {
            label->SetText({});
        }
    }
    _showBackPrompt = true;
    _showSimPrompt = postseason.IsUserQualified() && !postseason.IsUserEliminated();

    // Gives None until the league's series is complete, and in that case leaves icon and name
    // alone. The later steps rely on None to tell an undecided league.
    const auto champion = [&](const std::shared_ptr<PostseasonSeries>& series, engine::Picture* icon,
                              engine::Label* name) {
        if (series == nullptr || !series->IsComplete()) {
            return eTeam::None;
        }
        const eTeam team = series->Winner();
        if (icon != nullptr) {
            icon->SetTexture(SeasonTile_TwoLogo::GetTeamLogo(eTeamExtension::GetCodeName(team)));
        }
        if (name != nullptr) {
            name->SetText(BracketAbbreviation(team));
        }
        return team;
    };
    // The final's first child fills the AL places and its second child the NL places, matching the
    // order of the names and scores below.
    const eTeam firstChampion = champion(final->ChildSeries1(), v->ALTeamIcon, v->ALTeamName);
    const eTeam secondChampion = champion(final->ChildSeries2(), v->NLTeamIcon, v->NLTeamName);

    bool userWonFinal = false;
    // The final is drawn up only when the simulation of the bracket comes to it, but its pair is known as soon as both
    // leagues are decided (the user's club may go out in its league's series after the other league's is over).
    const bool pairKnown =
        final->Initialized() || (eTeamExtension::IsValid(firstChampion) && eTeamExtension::IsValid(secondChampion));
    if (pairKnown) {
        if (v->WSTeamName1) {
            v->WSTeamName1->SetText(BracketAbbreviation(firstChampion));
        }
        if (v->WSTeamName2) {
            v->WSTeamName2->SetText(BracketAbbreviation(secondChampion));
        }
        // Scores stay blank until the final has a game, as in the series cells.
        if (final->GamesPlayed() > 0 && v->WSTeamScore1 && v->WSTeamScore2) {
            v->WSTeamScore1->SetText(std::to_string(final->GetWins(firstChampion)));
            v->WSTeamScore2->SetText(std::to_string(final->GetWins(secondChampion)));
        }
        if (final->IsComplete()) {
            BracketCellLook::Set(v->ALTeam, final->Winner() == firstChampion ? "Won" : "Lost");
            BracketCellLook::Set(v->NLTeam, final->Winner() == secondChampion ? "Won" : "Lost");
            userWonFinal = final->Winner() == postseason.ChosenUserTeam();
            // Overrides the value set above: a user who won the final is qualified and not
            // eliminated, so the simulate prompt would otherwise stay on.
            _showSimPrompt = false;
        } else {
            BracketCellLook::Set(v->ALTeam, eTeamExtension::IsValid(firstChampion) ? "Active" : "Inactive");
            BracketCellLook::Set(v->NLTeam, eTeamExtension::IsValid(secondChampion) ? "Active" : "Inactive");
        }
    } else {
        // A league's champion is through as soon as its series is over, whatever the other league still plays.
        if (eTeamExtension::IsValid(firstChampion)) {
            BracketCellLook::Set(v->ALTeam, "Active");
        }
        if (eTeamExtension::IsValid(secondChampion)) {
            BracketCellLook::Set(v->NLTeam, "Active");
        }
    }
    const bool finalOver = final->Initialized() && final->IsComplete();
    if (v->WSWinIndicatorUser) {
        v->WSWinIndicatorUser->SetActive(finalOver && userWonFinal);
    }
    // Shown in every case but a final won by the user's club, so also while the final is
    // undecided.
    if (v->WSWinIndicatorOther) {
        v->WSWinIndicatorOther->SetActive(!(finalOver && userWonFinal));
    }
    // Comes after the branches above so that "Disabled" replaces the "Inactive" they set when the
    // final is initialized but this league has no champion.
    if (firstChampion == eTeam::None) {
        BracketCellLook::Set(v->ALTeam, "Disabled");
    }
    if (secondChampion == eTeam::None) {
        BracketCellLook::Set(v->NLTeam, "Disabled");
    }
    v->ShowBackPrompt(_showBackPrompt);
    v->ShowSimPrompt(_showSimPrompt);
    // _populated is set after this test, so a redraw following a simulation updates the bracket
    // without a second intro step.
    if (!_populated) {
        PlayIntroAnim();
    }
    _populated = true;
}

}  // namespace game
